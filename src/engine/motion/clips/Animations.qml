import QtQuick

// The clips of an `Animator` component. It draws nothing and takes no room in a layout.
Item {
    default property list<QtObject> clips
    // What a track moves unless it names its own target.
    property Item target: parent
    // The clip whose first frame shows until something plays: it keeps an entrance's items out of sight.
    property string pose
    // The clip that plays by itself at the beginning.
    property string start

    objectName: "animator"
    visible: false
}

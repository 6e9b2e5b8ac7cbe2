import QtQuick

// The room between the menu's header and its tab bar. It has no ground of its own.
Item {
    // As the rank table calls it.
    property string pageName
    // The place on the strip, which the menu gives.
    property int pageIndex: 0

    x: pageIndex * width
    width: parent ? parent.width : 1080
    height: parent ? parent.height : 1360
}

import QtQuick

Item {
    anchors.fill: parent

    Rectangle {
        id: backdrop

        property bool shown: false

        objectName: "blackImage"
        anchors.fill: parent
        color: Theme.scrim
        opacity: shown ? 1 : 0

        Behavior on opacity { NumberAnimation { duration: Theme.calm } }

        Blocker { visible: backdrop.shown }
    }
}

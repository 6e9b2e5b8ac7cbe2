import QtQuick

Item {
    anchors.fill: parent

    Rectangle {
        id: backdrop
        objectName: "blackImage"

        property bool shown: false

        anchors.fill: parent
        color: Theme.ink
        opacity: shown ? 0.62 : 0

        Behavior on opacity {
            NumberAnimation { duration: 180 }
        }

        TouchShield { visible: backdrop.shown }
    }
}

import QtQuick

Rectangle {
    anchors.fill: parent
    color: Theme.scrim

    Blocker {}
    Panel {
        anchors.centerIn: parent
        width: 320
        height: 260
        radius: 64

        Spinner { anchors.centerIn: parent; anchors.verticalCenterOffset: -12 }
    }
}

import QtQuick
import QtQuick.Layouts

TapArea {
    id: cell

    implicitWidth: 300
    implicitHeight: 340
    Layout.fillWidth: true
    Accessible.name: name.displayText

    Item {
        id: art
        anchors.horizontalCenter: parent.horizontalCenter
        y: 24
        width: 210
        height: width
        scale: cell.down ? 0.94 : 1
        opacity: cell.interactable ? 1 : 0.5

        Rectangle { anchors.fill: parent; anchors.margins: 4; radius: width / 2; color: Theme.well }
        Picture { objectName: "outline"; anchors.fill: parent; anchors.margins: 18; grey: picture.grey }
        Picture { id: picture; objectName: "picture"; anchors.fill: parent; grey: !cell.interactable }
        Picture { objectName: "evolution"; anchors.fill: parent }
        Picture {
            objectName: "selection"
            anchors.fill: parent
            anchors.margins: -20
            source: "frames/selection"

            IconTile { anchors.right: parent.right; source: "icons/check"; size: 72; round: true; color: Theme.brand }
        }
    }
    Pill {
        objectName: "lock"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: art.bottom
        anchors.verticalCenterOffset: -14
        visible: false
        icon: "lock"
        size: Theme.captionSize
        color: Theme.ink
    }
    Label {
        id: name
        objectName: "itemName"
        anchors.bottom: parent.bottom
        width: parent.width
        height: 84
        style: "strong"
        size: Theme.captionSize
        centered: true
    }
}

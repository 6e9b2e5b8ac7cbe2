import QtQuick
import Plinkary

// A followed topic is bright, an unfollowed one pale, and a locked one grey with a padlock.
Item {
    id: cell

    property int index
    property string picture
    property string text
    // followed, unfollowed or locked
    property string look: "followed"

    implicitWidth: 156
    implicitHeight: 200

    Rectangle {
        id: disc
        anchors.horizontalCenter: parent.horizontalCenter
        y: 6
        width: 128
        height: 128
        radius: 64
        color: cell.look === "followed" ? Theme.brand : cell.look === "unfollowed" ? Theme.brandSoft : Theme.well
        border.color: cell.look === "followed" ? Theme.gold : "transparent"
        border.width: 6

        Picture {
            anchors.centerIn: parent
            size: 76
            source: cell.picture
            grey: cell.look === "locked"
            opacity: cell.look === "locked" ? 0.5 : 1
        }
        IconTile { x: 84; y: 84; visible: cell.look === "locked"; icon: "lock"; size: 48; round: true; color: Theme.inkSoft }
    }
    Label {
        objectName: "topicName"
        x: 4
        y: 140
        width: cell.width - 8
        height: 56
        visible: cell.look !== "locked"
        text: cell.text
        size: 28
        weight: Font.Bold
        centered: true
    }
}

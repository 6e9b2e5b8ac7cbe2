import QtQuick

// A followed topic is bright, an unfollowed one pale, and a locked one grey with a padlock.
Item {
    id: cell

    property int index
    property string picture
    property string text
    // followed, unfollowed or locked
    property string look: "followed"

    // Four to a strip, so that a long two-line name stays whole at the smallest text size and clear of its neighbours.
    implicitWidth: 212
    implicitHeight: 212

    Rectangle {
        id: disc
        anchors.horizontalCenter: parent.horizontalCenter
        y: 4
        width: 112
        height: 112
        radius: 56
        color: cell.look === "followed" ? Theme.brand : cell.look === "unfollowed" ? Theme.brandSoft : Theme.well
        border.color: cell.look === "followed" ? Theme.gold : "transparent"
        border.width: 6

        Picture {
            anchors.centerIn: parent
            size: 66
            source: cell.picture
            grey: cell.look === "locked"
            opacity: cell.look === "locked" ? 0.5 : 1
        }
        IconTile { x: 72; y: 72; visible: cell.look === "locked"; icon: "lock"; size: 48; round: true; color: Theme.inkSoft }
    }
    Label {
        objectName: "topicName"
        y: 118
        width: cell.width
        height: 94
        visible: cell.look !== "locked"
        text: cell.text
        size: Theme.captionSize
        weight: Font.Medium
        letterSpacing: -2.5
        centered: true
        breakWords: true
    }
}

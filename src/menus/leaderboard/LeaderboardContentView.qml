import QtQuick
import QtQuick.Layouts

// One player's row. The local player's row is brand-coloured.
TapArea {
    id: row

    property bool mine: false
    // How far the background and the line have unrolled, for the row's entrance.
    property real reveal: 1
    property real lineReveal: 1

    readonly property color textColor: mine ? Theme.card : Theme.ink

    implicitHeight: 168
    Accessible.name: name.text

    Panel {
        id: background
        y: 10
        width: row.width * row.reveal
        height: row.height - 20
        color: row.mine ? Theme.brand : Theme.card
        scale: row.down ? 0.98 : 1

        Behavior on scale { NumberAnimation { duration: Theme.quick } }
    }
    Rectangle {
        objectName: "avatarPanel"
        x: 110
        anchors.verticalCenter: parent.verticalCenter
        width: 132
        height: 132
        radius: 66
        color: row.mine ? Theme.brandDeep : Theme.brandSoft

        AvatarView { objectName: "rowAvatar"; anchors.centerIn: parent; size: 124; showBadge: false }
    }
    Item {
        objectName: "rowContent"
        anchors.fill: parent

        Label {
            objectName: "labelRank"
            x: 16
            width: 92
            anchors.verticalCenter: parent.verticalCenter
            style: "number"
            size: 40
            centered: true
            color: row.mine ? Theme.card : Theme.inkSoft
        }
        Label {
            id: name
            objectName: "labelName"
            x: 264
            y: 18
            width: row.width - x - score.width - 48
            // Two lines, so that a name of full length is shown whole; a long one tracks a little tighter.
            height: parent.height - 58
            style: "strong"
            breakWords: true
            letterSpacing: text.length > 24 ? -3 : 0
            weight: text.length > 24 ? Font.DemiBold : Font.Bold
            color: row.textColor
        }
        Rectangle {
            x: 264
            y: parent.height - 34
            width: (row.width - 264 - 40) * row.lineReveal
            height: 4
            radius: 2
            color: row.mine ? "#66FFFFFF" : Theme.line
        }
        Pill {
            id: score
            objectName: "labelScore"
            anchors.right: parent.right
            anchors.rightMargin: 32
            anchors.verticalCenter: parent.verticalCenter
            size: 40
            color: row.mine ? Theme.gold : Theme.goldSoft
            textColor: Theme.ink
            picture: "items/star"
        }
    }
}

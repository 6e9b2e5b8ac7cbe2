import QtQuick
import QtQuick.Layouts

// A topic on the list: its picture and name, how much of it the player has played, and its one action.
Item {
    id: row

    property string title
    property string detail
    property string picture
    property real progress: 0
    property bool unlocked: true
    property bool followed: false

    implicitHeight: 242

    Panel {
        anchors.fill: parent
        anchors.bottomMargin: 22
        color: row.followed ? Theme.brandSoft : Theme.card
        border.color: row.followed ? Theme.brand : "transparent"
        border.width: 4

        IconTile {
            id: tile
            x: 24
            anchors.verticalCenter: parent.verticalCenter
            size: 150
            color: row.unlocked ? Theme.goldSoft : Theme.well

            Picture { anchors.centerIn: parent; size: 96; source: row.picture; grey: !row.unlocked }
        }
        ColumnLayout {
            anchors.left: tile.right
            anchors.leftMargin: 24
            anchors.right: action.left
            anchors.rightMargin: 20
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4

            Label { objectName: "topicTitle"; Layout.fillWidth: true; text: row.title; style: "heading"; size: 40; color: row.unlocked ? Theme.ink : Theme.inkSoft }
            Label { Layout.fillWidth: true; text: row.detail; size: Theme.captionSize; color: Theme.inkSoft; wrap: true; implicitHeight: 88 }
            // Progress reads as progress: a share beside its bar, and words where a bare empty bar would look like
            // something still loading.
            RowLayout {
                Layout.fillWidth: true
                visible: row.unlocked
                spacing: Theme.smallGap

                ProgressBar { Layout.fillWidth: true; height: 20; value: row.progress; fillColor: Theme.mint; visible: row.progress > 0 && row.progress < 1 }
                Label { objectName: "topicProgress"; text: Math.floor(row.progress * 100) + "%"; style: "caption"; weight: Font.Bold; visible: row.progress > 0 && row.progress < 1 }
                Label { key: "Topics.not_played"; Layout.fillWidth: true; style: "caption"; visible: row.progress <= 0 }
                Label { key: "Topics.completed"; size: Theme.captionSize; weight: Font.Bold; color: Theme.success; visible: row.progress >= 1 }
            }
        }
        Item {
            id: action
            anchors.right: parent.right
            anchors.rightMargin: 24
            anchors.verticalCenter: parent.verticalCenter
            width: 250
            height: Theme.touch

            Button { objectName: "followTopic"; anchors.fill: parent; small: true; visible: row.unlocked; style: row.followed ? "secondary" : "primary" }
            Button { objectName: "buyTopic"; anchors.fill: parent; small: true; visible: !row.unlocked; style: "gold"; price: "0" }
        }
    }
}

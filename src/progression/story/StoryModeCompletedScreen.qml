import QtQuick
import QtQuick.Layouts

ScreenFrame {
    component LevelMark: Item {
        property alias labelName: number.objectName
        property bool grey: false

        implicitWidth: 170
        implicitHeight: 170

        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: parent.grey ? Theme.brandDeep : Theme.gold
            border.color: Theme.card
            border.width: 10
        }
        Label { id: number; anchors.fill: parent; style: "number"; size: 72; color: parent.grey ? Theme.card : Theme.ink; centered: true }
    }

    color: Theme.brand
    showBack: false
    footer: Button { objectName: "close"; style: "gold"; key: "Common.next" }

    Spacer {}
    // The level-up takes the heading's place: the two said the same thing one above the other.
    Item {
        Layout.fillWidth: true
        implicitHeight: 160

        Label {
            anchors.fill: parent
            visible: !levelUp.visible
            style: "title"
            size: 84
            key: "StoryMode.story_completed_header"
            color: Theme.card
            centered: true
        }
        Label {
            id: levelUp
            objectName: "levelUp"
            anchors.fill: parent
            style: "display"
            key: "StoryMode.level_increase"
            color: Theme.gold
            centered: true
        }
    }
    Item {
        Layout.fillWidth: true
        implicitHeight: 520

        Sunburst { anchors.centerIn: avatar; size: 1100; visible: levelUp.visible; spinning: true }
        AvatarView { id: avatar; objectName: "avatar"; anchors.horizontalCenter: parent.horizontalCenter; anchors.bottom: parent.bottom; size: 440 }
        Burst { objectName: "levelUpBurst"; anchors.centerIn: avatar; count: 40; reach: 700 }
    }

    Card {
        Label { Layout.fillWidth: true; style: "heading"; key: "StoryMode.story_mode_header"; centered: true }
        RowLayout {
            spacing: Theme.smallGap

            LevelMark { objectName: "currentLevelFrame"; labelName: "currentLevel" }
            ProgressBar {
                objectName: "subProgress"
                implicitHeight: 64
                fillColor: Theme.faded(Theme.gold, 0.45)

                ProgressBar { objectName: "mainProgress"; anchors.fill: parent; color: "transparent"; fillColor: Theme.gold }
            }
            LevelMark {
                objectName: "nextLevelFrame"
                labelName: "nextLevel"
                grey: true

                Burst { objectName: "nextLevelBurst"; anchors.centerIn: parent; count: 24; reach: 320 }
            }
        }
    }
    Card {
        color: Theme.goldSoft

        RowLayout {
            spacing: Theme.gap

            Label { Layout.fillWidth: true; style: "strong"; key: "StoryMode.next_level_rewards" }
            Item {
                implicitWidth: 130
                implicitHeight: 130

                Picture { objectName: "rewardIcon"; anchors.centerIn: parent; size: 130 }
                Burst { objectName: "rewardBurst"; anchors.centerIn: parent; count: 24; reach: 360; picture: "items/star" }
            }
            Label { objectName: "rewardAmount"; style: "number" }
        }
    }
    Spacer {}
}

import QtQuick
import QtQuick.Layouts

ScreenFrame {
    component RankMark: Picture {
        property alias labelName: number.objectName

        source: "items/rank_badge"
        size: 150

        Label { id: number; anchors.fill: parent; style: "number"; size: 60; color: Theme.card; centered: true }
    }

    color: Theme.brand
    hasBack: false
    footer: Button { objectName: "next"; style: "gold"; key: "Common.next" }

    Spacer {}
    Item {
        Layout.fillWidth: true
        implicitHeight: 640

        Sunburst { anchors.centerIn: avatar; size: 1100; visible: rankUp.visible; spinning: true }
        AvatarView {
            id: avatar
            objectName: "avatar"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            size: 440
            // The screen fades in.
            picturesAside: true
        }
        Label {
            id: rankUp
            objectName: "rankUp"
            // Shown at a rank-up; shown from the start it would draw the rays and throw the confetti for nothing.
            visible: false
            width: parent.width
            height: 160
            style: "display"
            key: "Ranks.RankUp"
            color: Theme.gold
            centered: true
        }
        Burst { anchors.centerIn: avatar; visible: rankUp.visible; autoPlay: true; count: 60; reach: 700 }
        Burst { objectName: "rankUpBurst"; anchors.centerIn: avatar; count: 24; reach: 640; picture: "items/star" }
    }
    Label { objectName: "xpGain"; Layout.fillWidth: true; style: "display"; color: Theme.card; centered: true }

    Card {
        Label { Layout.fillWidth: true; style: "heading"; key: "Ranks.rank_progress"; centered: true }
        RowLayout {
            spacing: Theme.smallGap

            RankMark { id: currentRank; labelName: "currentRank" }
            ProgressBar {
                objectName: "subSlider"
                implicitHeight: 64
                fillColor: Theme.faded(Theme.gold, 0.45)

                ProgressBar { objectName: "mainSlider"; anchors.fill: parent; color: "transparent"; fillColor: Theme.gold }
            }
            RankMark { id: nextRank; labelName: "nextRank"; grey: true }
        }
    }
    Card {
        objectName: "rewardGroup"
        color: Theme.goldSoft

        RowLayout {
            spacing: Theme.gap

            Label { Layout.fillWidth: true; style: "strong"; key: "Ranks.next_rank_rewards" }
            Picture { objectName: "nextRewardIcon"; size: 130 }
            Label { objectName: "nextRewardAmount"; style: "number" }
        }
    }
    Spacer {}

    overlay: Animations {
        objectName: "rankAnimator"

        Clip {
            name: "UpRank"
            PopIn { target: rankUp; from: 0.2; duration: 0.45 }
            Pulse { targets: [currentRank, nextRank]; to: 1.4; duration: 0.5; stagger: 0.1 }
            Pulse { target: avatar; to: 1.12; duration: 0.5 }
        }
    }
}

import QtQuick
import QtQuick.Layouts

DialogFrame {
    picture: "items/trophy_gold"
    accent: Theme.goldSoft
    showClose: true
    titleKey: "ChallengeEvent.popupInfoTitle"

    Label { objectName: "infoEventName"; Layout.fillWidth: true; style: "heading"; color: Theme.brand; centered: true }
    Label { Layout.fillWidth: true; style: "body"; key: "ChallengeEvent.popupInfoContent"; centered: true }
    RowLayout {
        Layout.topMargin: Theme.smallGap
        spacing: Theme.smallGap

        Repeater {
            model: 3

            Card {
                objectName: "infoReward"
                required property int index

                Layout.fillWidth: true
                Layout.preferredWidth: 1
                color: Theme.goldSoft
                padding: 20
                spacing: 8

                Pill { Layout.alignment: Qt.AlignHCenter; text: (index + 1).toString(); color: Theme.gold; size: Theme.captionSize }
                Picture { objectName: "infoRewardIcon"; Layout.alignment: Qt.AlignHCenter; size: 150 }
                Label { objectName: "infoRewardText"; Layout.fillWidth: true; style: "strong"; centered: true }
            }
        }
    }
    Label { Layout.fillWidth: true; Layout.topMargin: Theme.smallGap; style: "caption"; key: "ChallengeEvent.earnPrizeLabel"; color: Theme.inkSoft; centered: true }
}

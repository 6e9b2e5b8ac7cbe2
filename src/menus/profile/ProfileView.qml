import QtQuick
import QtQuick.Layouts

// The body of both profile screens. The avatar and its picker buttons stay in the top 820 units, above the pickers.
ScreenFrame {
    id: view

    component StatGroup: Card {
        id: group

        property string titleKey
        // Comes in with the view rather than when scrolled to.
        property bool setupDisplay: false
        property real delayPerBlock: 0.08

        Layout.fillWidth: true
        spacing: Theme.smallGap

        Label { key: group.titleKey; style: "heading" }
    }
    component StatRow: RowLayout { Layout.fillWidth: true; spacing: Theme.smallGap }

    property bool editable: false
    property real heightFriendCode: 560
    property real heightChallage: 700
    property real pictureHeight: heightFriendCode

    spacing: Theme.gap
    actions: IconButton {
        objectName: "editName"
        visible: view.editable
        icon: "edit"
        Accessible.name: Theme.text("Common.title_change_name")
    }

    ColumnLayout {
        objectName: "profileBody"
        Layout.fillWidth: true
        Layout.fillHeight: true
        spacing: Theme.gap

        Panel {
            objectName: "picture"
            Layout.fillWidth: true
            Layout.preferredHeight: view.pictureHeight
            color: Theme.brandSoft

            ColumnLayout {
                anchors.centerIn: parent
                spacing: Theme.gap

                ProfileAvatarView { objectName: "profileAvatar"; size: 320; Layout.alignment: Qt.AlignHCenter }
                Button {
                    objectName: "btnChallenge"
                    Layout.alignment: Qt.AlignHCenter
                    visible: false
                    style: "gold"
                    icon: "play"
                    key: "Menu.challenge_button"
                }
            }
        }
        ScrollArea {
            objectName: "mainScroll"
            Layout.fillHeight: true
            spacing: Theme.gap

            StatGroup {
                objectName: "blockPerformance"
                titleKey: "Menu.performance_section"
                setupDisplay: true

                StatRow {
                    StatBlockView { objectName: "matchesWon"; key: "Menu.matches_won_stat"; tint: Theme.goldSoft }
                    StatBlockView { objectName: "wins"; key: "Menu.win_ratio_stat"; tint: Theme.mintSoft }
                }
            }
            StatGroup {
                objectName: "blockAnswers"
                titleKey: "Menu.answers_section"
                setupDisplay: true

                StatRow {
                    StatBlockView { objectName: "commonAnswers"; key: "Menu.common_answer_stat" }
                    StatBlockView { objectName: "unCommonAnswers"; key: "Menu.uncommon_answers_stat"; tint: Theme.skySoft }
                    StatBlockView { objectName: "rateAnswers"; key: "Menu.rare_answers_stat"; tint: Theme.coralSoft }
                }
            }
            StatGroup {
                objectName: "blockTopics"
                titleKey: "Menu.topic_section"

                StatRow {
                    StatBlockView { objectName: "bestTopic"; key: "Menu.best_topic_stat"; tint: Theme.mintSoft }
                    StatBlockView { objectName: "worstTopic"; key: "Menu.avg_score_per_match_stat"; tint: Theme.goldSoft }
                }
            }
            StatGroup {
                objectName: "blockOpponents"
                titleKey: "Menu.opponent_section"

                StatRow {
                    StatBlockView { objectName: "bestOpponent"; key: "Menu.best_opponent_stat"; tint: Theme.skySoft }
                    StatBlockView { objectName: "worstOpponent"; key: "Menu.worst_opponent_stat"; tint: Theme.coralSoft }
                }
            }
            Item { implicitHeight: Theme.safeBottom + Theme.gap }
        }
    }
}

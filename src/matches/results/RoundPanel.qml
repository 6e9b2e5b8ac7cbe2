import QtQuick
import QtQuick.Layouts

Item {
    id: page

    property int roundIndex: 0
    property bool canPlay: false
    // In pages, from the middle of the screen.
    readonly property real offset: roundIndex - (parent?.page ?? 0)

    x: Math.round(offset * width)
    width: parent ? parent.width : 1080
    height: parent ? parent.height : 1700
    visible: Math.abs(offset) < 1

    ColumnLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.margin
        anchors.rightMargin: Theme.margin
        spacing: Theme.gap

        // Its margins leave room for the screen's arrows.
        Item {
            id: heading
            Layout.fillWidth: true
            Layout.leftMargin: Theme.touch + Theme.smallGap
            Layout.rightMargin: Theme.touch + Theme.smallGap
            implicitHeight: 190

            Label {
                objectName: "roundTitle"
                width: parent.width
                height: 48
                style: "strong"
                size: Theme.captionSize
                color: Theme.brand
                uppercase: true
                centered: true
            }
            Label { objectName: "roundName"; y: 48; width: parent.width; height: 142; style: "title"; size: 58; centered: true }
            TapArea { objectName: "swapCategory"; anchors.fill: parent }
        }
        Panel {
            id: versus
            implicitHeight: Math.max(localView.implicitHeight, opponentView.implicitHeight) + 48
            color: Theme.brand

            PlayerView { id: localView; objectName: "localPlayer"; x: 24; y: 28; width: versus.width / 2 - 48 }
            Rectangle { x: (versus.width - width) / 2; y: 104; width: 36; height: 12; radius: 6; color: Theme.gold }
            PlayerView { id: opponentView; objectName: "opponentPlayer"; x: versus.width / 2 + 24; y: 28; width: versus.width / 2 - 48; mirrored: true }
        }
        ColumnLayout {
            id: played
            objectName: "playedPanel"
            spacing: Theme.gap

            Panel {
                Layout.fillHeight: true

                RowLayout {
                    id: totals
                    x: 36
                    width: parent.width - 72
                    height: 112

                    Label { objectName: "localTotalScore"; Layout.preferredWidth: 200; text: "-"; style: "number"; color: Theme.brand }
                    Label { Layout.fillWidth: true; key: "result.round_score"; style: "caption"; centered: true }
                    Label {
                        objectName: "opponentTotalScore"
                        Layout.preferredWidth: 200
                        text: "-"
                        style: "number"
                        horizontalAlignment: Text.AlignRight
                    }
                }
                Rectangle { anchors.top: totals.bottom; width: parent.width; height: 3; color: Theme.line }
                ScrollArea {
                    anchors.fill: parent
                    anchors.margins: 36
                    anchors.topMargin: totals.height + 3
                    anchors.bottomMargin: 12

                    ColumnLayout { objectName: "answerRows"; spacing: 0 }
                }
                Label {
                    objectName: "noAnswers"
                    anchors.fill: parent
                    anchors.margins: totals.height
                    key: "MatchScreens.no_answers"
                    color: Theme.inkSoft
                    centered: true
                }
            }
            // Side by side while both captions fit on one line each, else one above the other, as long French and
            // Spanish captions need.
            GridLayout {
                id: extras

                Layout.fillWidth: true
                Layout.fillHeight: false
                columns: suggest.implicitWidth + reveal.implicitWidth + columnSpacing <= width ? 2 : 1
                columnSpacing: 20
                rowSpacing: Theme.smallGap

                Button { id: suggest; objectName: "suggest"; Layout.fillWidth: true; key: "result.suggest_answer_label"; style: "secondary"; small: true }
                Button {
                    id: reveal
                    objectName: "revealAnswers"
                    Layout.fillWidth: true
                    key: "result.reveal_answers"
                    currency: "items/star"
                    style: "secondary"
                    small: true
                }
            }
        }
        ColumnLayout {
            id: notPlayed
            objectName: "notPlayedPanel"
            spacing: Theme.smallGap

            Panel {
                Layout.fillHeight: true

                ColumnLayout {
                    anchors.centerIn: parent
                    width: parent.width - 160
                    spacing: 20

                    Rectangle {
                        Layout.alignment: Qt.AlignHCenter
                        Layout.bottomMargin: 20
                        implicitWidth: 340
                        implicitHeight: 340
                        radius: 170
                        color: Theme.goldSoft

                        Picture { objectName: "categoryIcon"; anchors.centerIn: parent; size: 210 }
                    }
                    Label { key: page.canPlay ? "MatchScreens.your_turn" : "MatchScreens.not_played"; style: page.canPlay ? "title" : "heading"; centered: true }
                    Label { visible: page.canPlay; key: "MatchScreens.your_turn_hint"; color: Theme.inkSoft; centered: true }
                }
            }
            FloatBannerSlot { objectName: "floatBanner" }
        }
        RoundActions { id: actions; objectName: "roundActions" }
    }
    Animations {
        objectName: "pageAnimator"
        pose: "appear"

        Clip {
            name: "appear"
            SlideIn { targets: [heading, versus, actions]; dy: 50; stagger: 0.08 }
            SlideIn { targets: [played, notPlayed]; dy: 50; at: 0.12 }
            Cue { name: "PlayAppearAnswerViewAnim"; at: 0.15 }
        }
        Clip { name: "disappear"; SlideOut { targets: [actions, played, notPlayed, versus, heading]; dy: 50; stagger: 0.05 } }
    }
}

import QtQuick
import QtQuick.Layouts

// A round's page once the local player has played it: the totals, both players' answers and what to do with them.
ColumnLayout {
    objectName: "playedPanel"
    anchors.fill: parent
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

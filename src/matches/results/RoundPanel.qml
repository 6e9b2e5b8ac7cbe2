import QtQuick
import QtQuick.Layouts

Item {
    id: page

    property int roundIndex: 0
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
        // The round's totals and answers, or the call to play it, come a few frames after the page (`RoundAnswersPanel`,
        // `RoundToPlayPanel`), as the page in view would otherwise take several frames' time in one.
        Item {
            id: middle
            objectName: "middle"
            Layout.fillWidth: true
            Layout.fillHeight: true
        }
        RoundActions { id: actions; objectName: "roundActions" }
    }
    Animations {
        objectName: "pageAnimator"
        pose: "appear"

        Clip {
            name: "appear"
            SlideIn { targets: [heading, versus, actions]; dy: 50; stagger: 0.08 }
            SlideIn { targets: [middle]; dy: 50; at: 0.12 }
            Cue { name: "PlayAppearAnswerViewAnim"; at: 0.15 }
        }
        Clip { name: "disappear"; SlideOut { targets: [actions, middle, versus, heading]; dy: 50; stagger: 0.05 } }
    }
}

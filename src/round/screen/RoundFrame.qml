import QtQuick
import QtQuick.Layouts

// What every kind of round screen has: the clock, the category, the answers, the power-ups and the field.
// A screen lists its hooks and mode handlers in `behaviours`, and fills the slots with what is its own.
Item {
    id: frame

    property bool showTimer: true
    property bool showAnswers: true
    // In the top bar beside the timer, under the category, over the answers, and over everything.
    property alias status: statusRow.data
    property alias subheading: subheadingColumn.data
    property alias board: boardItem.data
    property alias overlay: overlayItem.data
    // The template of the intro of a bonus round, made over the frames' spare time for such a round only.
    property string bonusIntro

    // Set by the screen.
    property string categoryIcon
    property real keyboardInset: 0
    property bool warning: false

    // From 1 down to 0 as the keyboard takes the room that a tall heading needs.
    readonly property real roominess: Math.max(0, Math.min(1, (height - keyboardInset - Theme.safeTop - 1200) / 500))

    width: parent ? parent.width : 1080
    height: parent ? parent.height : 1920

    Blocker {}
    Backdrop { color: Theme.brand }

    Item {
        id: content
        objectName: "roundContent"
        anchors.fill: parent

        RowLayout {
            id: topBar
            x: 36
            y: Theme.safeTop + 20 + 16 * frame.roominess
            width: parent.width - 2 * x
            height: 128
            spacing: 24

            IconButton {
                objectName: "quit"
                color: Theme.brandDeep
                textColor: Theme.card
                icon: "flag"
                sound: "Back"
                Accessible.name: Theme.text("Round.quit")
            }
            RoundTimer { objectName: "timer"; Layout.fillWidth: true; visible: frame.showTimer; warning: frame.warning }
            RowLayout { id: statusRow; Layout.fillWidth: !frame.showTimer; visible: children.length > 0 }
            Pill { objectName: "currency"; text: "0"; picture: "items/coin"; size: 42; color: Theme.brandDeep }
        }

        ColumnLayout {
            id: heading
            anchors.top: topBar.bottom
            anchors.topMargin: 8 + 28 * frame.roominess
            x: Theme.margin
            width: parent.width - 2 * x
            spacing: Theme.smallGap

            RowLayout {
                spacing: 32

                Rectangle {
                    implicitWidth: 104 + 84 * frame.roominess
                    implicitHeight: implicitWidth
                    radius: width * 0.3
                    rotation: -6
                    antialiasing: true
                    color: Theme.card

                    Picture {
                        anchors.centerIn: parent
                        scale: parent.width / 188
                        size: 124
                        source: frame.categoryIcon !== "" ? frame.categoryIcon : "items/die"
                    }
                }
                Label {
                    objectName: "categoryTitle"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 132 + 100 * frame.roominess
                    style: "title"
                    size: frame.roominess > 0.5 ? 76 : 56
                    color: Theme.card
                }
            }
            ColumnLayout { id: subheadingColumn; visible: children.length > 0 }
        }

        Item {
            id: sheet
            anchors.top: heading.bottom
            anchors.topMargin: 12 + 28 * frame.roominess
            anchors.bottom: parent.bottom
            width: parent.width

            // Longer than the sheet, so that its lower corners never show.
            Rectangle { width: parent.width; height: parent.height + 200; radius: 64; color: Theme.paper }

            Item {
                id: boardItem
                y: 12
                width: parent.width
                height: dock.y - y - 8

                AnswerList { objectName: "answers"; anchors.fill: parent; visible: frame.showAnswers }
            }

            ColumnLayout {
                id: dock
                anchors.bottom: parent.bottom
                anchors.bottomMargin: Math.max(Theme.safeBottom, frame.keyboardInset) + 16 + 20 * frame.roominess
                x: 36
                width: parent.width - 2 * x
                spacing: 12 + 12 * frame.roominess

                RowLayout {
                    id: powerUps
                    objectName: "powerUps"

                    property bool interactable: false

                    Layout.alignment: Qt.AlignHCenter
                    Layout.fillWidth: false
                    spacing: Theme.gap

                    PowerupButton { id: extraTime; objectName: "extraTime"; powerupId: "extra_time"; implicitWidth: 300 }
                    PowerupButton { id: extraAnswer; objectName: "extraAnswer"; powerupId: "extra_answer"; implicitWidth: 300 }

                    SequentialAnimation on scale {
                        running: frame.warning
                        loops: Animation.Infinite
                        alwaysRunToEnd: true

                        NumberAnimation { to: 1.1; duration: 500 }
                        NumberAnimation { to: 1; duration: 500 }
                    }
                }
                Label {
                    objectName: "powerUpNote"
                    Layout.fillWidth: true
                    visible: powerUps.visible && key !== ""
                    key: extraTime.visible && extraTime.note !== "" ? extraTime.note : extraAnswer.visible ? extraAnswer.note : ""
                    style: "caption"
                    centered: true
                }
                // The rolled die (RolledDie) comes before the field, in the few rounds that show it.
                RowLayout {
                    objectName: "fieldRow"
                    spacing: 20

                    AnswerField { objectName: "answerField" }
                }
            }
        }
    }

    Item { id: overlayItem; objectName: "roundOverlay"; anchors.fill: parent }

    Animations {
        objectName: "screenAnimator"
        pose: "Show"

        Clip {
            name: "Show"
            SlideIn { target: topBar; dy: -120 }
            PopIn { target: heading; from: 0.8; at: 0.1; duration: 0.45 }
            SlideIn { target: sheet; dy: 700; at: 0.35; duration: 0.5 }
            Cue { name: "RunTimerShowAnimation"; at: 0.75 }
            Cue { name: "OnShowAnimationComplete"; at: 1 }
        }
        Clip {
            name: "ShowWithoutAnswerView"
            SlideIn { target: topBar; dy: -120 }
        }
        Clip {
            name: "ShowAnswerView"
            PopIn { target: heading; from: 0.8; at: 0.1; duration: 0.45 }
            SlideIn { target: sheet; dy: 700; at: 0.35; duration: 0.5 }
            Cue { name: "RunTimerShowAnimation"; at: 0.75 }
            Cue { name: "OnShowAnimationComplete"; at: 1 }
        }
        // It lingers first, so that the last answer can be read.
        Clip {
            name: "Hide"
            Cue { name: "OnHideView"; at: 0.6 }
            FadeOut { targets: [topBar, heading]; at: 0.7; duration: 0.3 }
            SlideOut { target: sheet; dy: 700; at: 0.7; duration: 0.3 }
        }
    }
}

import QtQuick
import QtQuick.Layouts

// A row of the answer list. It holds an answer, or a combo (ComboBonusView) until the next answer takes its place.
Item {
    id: row

    property bool hasAnswer: false
    property bool valid: true
    property bool alternative: false
    property bool firstLetter: false
    property color scoreColor: Theme.success
    readonly property color hiddenAnswerColor: Theme.brand
    readonly property color accent: firstLetter ? Theme.gold : scoreColor

    width: parent ? parent.width : 0
    implicitHeight: 108

    Panel {
        id: card
        anchors.fill: parent
        visible: row.hasAnswer
        raised: row.valid
        radius: 32
        color: !row.valid ? Theme.well : row.alternative ? "#F7F6FF" : Theme.card

        Rectangle { id: flash; anchors.fill: parent; radius: card.radius; color: row.accent; opacity: 0 }

        RowLayout {
            objectName: "content"
            anchors.fill: parent
            anchors.leftMargin: 24
            anchors.rightMargin: 16
            spacing: 12

            Rectangle {
                Layout.rightMargin: 10
                implicitWidth: 60
                implicitHeight: 60
                radius: 30
                color: Theme.faded(row.scoreColor, 0.16)

                Icon { anchors.centerIn: parent; name: row.valid ? "check" : "close"; size: 38; color: row.scoreColor }
            }
            Label {
                objectName: "answer"
                Layout.fillWidth: true
                Layout.fillHeight: true
                style: "heading"
                size: 50
                color: row.valid ? Theme.ink : Theme.inkSoft
                strikeout: !row.valid
                wrap: false
            }
            // Badges go before it and sparks inside it, made only for the rows that earn them.
            Item {
                objectName: "scoreSlot"
                implicitWidth: score.width
                implicitHeight: score.height

                ScorePill {
                    id: score
                    objectName: "score"
                    width: Math.max(implicitWidth, 144)
                    opacity: 0
                    icon: row.firstLetter ? "dice" : ""
                    size: 42
                    color: row.accent
                    textColor: row.valid ? Theme.textOn(color) : Theme.card
                }
            }
        }
    }

    Animations {
        Clip {
            name: "ShowAnswer"
            Track { target: card; keys: ({ dy: [44, 0], scale: [0.94, 1] }); duration: 0.14 }
            Cue { name: "ShowAnswerComplete" }
        }
        Clip {
            name: "ShowAndHideCombo"
            Track { target: card; keys: ({ dy: [44, 0], scale: [0.94, 1] }); duration: 0.14 }
            Cue { name: "HideComboGroup" }
        }
        Clip {
            name: "ShowScore"
            PopIn { target: score; from: row.valid ? 2 : 1; duration: 0.26 }
            Track { target: flash; property: "opacity"; from: 0.22; to: 0; duration: 0.3; ease: Easing.InQuad }
            Cue { name: "ShowScoreComplete"; at: 0.2 }
        }
        Clip { name: "Hide"; SlideOut { dx: -160 } }
    }
}

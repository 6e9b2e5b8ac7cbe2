import QtQuick
import QtQuick.Layouts

// A time trial: the ladder of categories stands where the answers would be.
RoundFrame {
    id: frame

    property var behaviours: ["TimeTrialModeUIHandler"]

    showAnswers: false
    subheading: [
        RowLayout {
            spacing: Theme.smallGap

            // The category's own time, shrinking towards the middle from both sides.
            ProgressBar { objectName: "categoryTimerLeft"; visible: false; Layout.fillWidth: true; implicitHeight: 22; color: Theme.brandDeep; fillColor: Theme.gold; rotation: 180 }
            ProgressBar { objectName: "categoryTimerRight"; visible: false; Layout.fillWidth: true; implicitHeight: 22; color: Theme.brandDeep; fillColor: Theme.gold }
        }
    ]
    status: [
        Label { objectName: "timeBonus"; style: "number"; size: 56; color: Theme.gold; visible: false }
    ]
    board: [
        Item {
            objectName: "ladder"
            anchors.fill: parent
            anchors.leftMargin: Theme.margin
            anchors.rightMargin: Theme.margin

            property real minRowHeight: 92
            property real maxRowHeight: 200
            property int shades: 5

            ColumnLayout {
                // Rows grow on a tall phone, so that the ladder fills its room rather than leaving it empty above.
                readonly property real stretch: Math.max(1, Math.min(1.6, parent.height / (9 * parent.minRowHeight + parent.maxRowHeight)))

                objectName: "ladderRows"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                spacing: 0
            }
        },
        Button {
            objectName: "debugExtraAnswer"
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: Theme.smallGap
            small: true
            style: "soft"
            key: "TimeTrial.qa_skip"
            visible: false
        }
    ]
}

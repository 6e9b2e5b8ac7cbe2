import QtQuick
import QtQuick.Layouts

// A running challenge, with the player's points, in the opponent selection.
TapArea {
    id: cell

    objectName: "challengeEvent"
    // Grows with a name that wraps, so the goals under the bar stay whole.
    implicitHeight: Math.max(400, head.implicitHeight + Theme.smallGap + 200 + 72)
    Accessible.name: name.text

    Panel {
        anchors.fill: parent
        color: Theme.goldSoft
        scale: cell.down ? 0.98 : 1

        Behavior on scale { NumberAnimation { duration: Theme.quick } }

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: 36
            spacing: Theme.smallGap

            RowLayout {
                id: head

                spacing: Theme.gap

                IconTile { icon: "trophy"; size: 120; color: Theme.gold }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 8

                    // One line, shrunk when long, so that the rewards under the bar keep their room.
                    Label { id: name; objectName: "eventName"; Layout.fillWidth: true; style: "heading"; size: 46; wrap: false }
                    Pill { objectName: "eventTime"; icon: "clock"; color: Theme.card }
                }
                Picture { objectName: "secondReward"; size: 100; round: true }
                Picture { objectName: "thirdReward"; size: 120 }
            }
            Item {
                id: track
                objectName: "eventProgress"
                Layout.fillWidth: true
                Layout.fillHeight: true

                ProgressBar {
                    id: bar
                    objectName: "progressSlider"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.rightMargin: 40
                    y: 30
                    implicitHeight: 56
                    fillColor: Theme.coral

                    Label { objectName: "progressText"; anchors.centerIn: parent; style: "number"; size: Theme.captionSize; color: Theme.ink }
                }
                Repeater {
                    model: 3

                    // Stands under the bar at its objective's share.
                    Item {
                        id: indicator
                        objectName: "rewardIndicator"
                        property real position: 0

                        x: bar.x + position * (bar.width - 10) - width / 2
                        y: bar.y + bar.height - 8
                        width: 140
                        height: 120

                        Picture { objectName: "indicatorIcon"; anchors.horizontalCenter: parent.horizontalCenter; size: 64 }
                        // Wider than its mark, but kept inside the card at either end of the bar.
                        Label {
                            objectName: "indicatorName"
                            x: Math.max(-indicator.x, Math.min((indicator.width - width) / 2, track.width - indicator.x - width))
                            anchors.bottom: parent.bottom
                            width: Math.min(implicitWidth, 260)
                            style: "caption"
                            size: Theme.captionSize
                            wrap: false
                            centered: true
                        }
                    }
                }
            }
        }
    }
    OpponentCellClips {}
}

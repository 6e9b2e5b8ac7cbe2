import QtQuick
import QtQuick.Layouts

// One day of the daily cycle.
Panel {
    id: cell

    // "today", "claimed" or "unclaimed".
    property string dayState: "unclaimed"
    readonly property string dayMarkFormat: Theme.text("Common.day_count")
    readonly property string quantityFormat: Theme.text("DailyLoginBonus.quantity")

    Layout.fillWidth: true
    Layout.preferredWidth: 200
    implicitHeight: 340
    color: dayState === "today" ? Theme.gold : dayState === "claimed" ? Theme.mint : Theme.well
    Accessible.name: dayMark.text

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 8
        spacing: 4

        Label { id: dayMark; objectName: "dayMark"; Layout.fillWidth: true; style: "caption"; weight: Font.Bold; centered: true }
        Label { objectName: "todayText"; Layout.fillWidth: true; visible: false; style: "caption"; weight: Font.Black; key: "Common.today"; color: Theme.ink; letterSpacing: -1; centered: true }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Picture { objectName: "rewardIcon"; anchors.centerIn: parent; size: 104; grey: cell.dayState === "claimed" }
            IconTile {
                objectName: "claimedCheck"
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                source: "icons/check"
                size: 64
                round: true
                color: Theme.success
            }
        }
        Label { objectName: "quantity"; Layout.fillWidth: true; style: "strong"; centered: true }
        Button { objectName: "claimedButton"; Layout.fillWidth: true; small: true; padding: 8; textSize: Theme.captionSize; style: "primary"; key: "Common.claim"; pulse: visible }
    }
}

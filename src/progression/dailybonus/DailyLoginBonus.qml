import QtQuick
import QtQuick.Layouts

ScreenFrame {
    color: Theme.brand
    showBack: false
    titleKey: "DailyLoginBonus.title"
    footer: Button { objectName: "close"; style: "gold"; key: "DailyLoginBonus.continue" }

    Label {
        Layout.fillWidth: true
        style: "body"
        key: "DailyLoginBonus.subtitle"
        color: Theme.card
    }

    Card {
        objectName: "milestone"
        spacing: Theme.smallGap

        RowLayout {
            spacing: Theme.gap

            IconTile { source: "items/flame"; size: 120; round: true; color: Theme.coralSoft }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0

                Label { Layout.fillWidth: true; style: "caption"; key: "DailyLoginBonus.streak"; color: Theme.inkSoft }
                Label { objectName: "milestoneDayCount"; Layout.fillWidth: true; style: "number"; size: 96; text: "0" }
            }
        }
        Item {
            Layout.fillWidth: true
            Layout.leftMargin: 70
            Layout.rightMargin: 70
            implicitHeight: 170

            ProgressBar {
                objectName: "milestoneBar"
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                implicitHeight: 40
                fillColor: Theme.coral
            }
            // Each mark stands at its share of the bar.
            Item { objectName: "milestoneMarks"; anchors.fill: parent }
        }
    }

    // A narrow padding leaves each of the four days room for its caption and button.
    Card {
        padding: 24

        ColumnLayout {
            objectName: "daily"
            spacing: Theme.gap

            Label { Layout.fillWidth: true; style: "heading"; key: "DailyLoginBonus.daily_rewards" }
            // One cell per day of the cycle.
            GridLayout {
                objectName: "dailyCells"
                columns: 4
                columnSpacing: Theme.smallGap
                rowSpacing: Theme.smallGap
            }
        }
    }
    Spacer {}
}

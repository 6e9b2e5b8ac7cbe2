import QtQuick
import QtQuick.Layouts

// A challenge that starts soon, in the opponent selection.
TapArea {
    id: cell

    objectName: "challengeAnnouncement"
    // Grows with a name that wraps.
    implicitHeight: Math.max(250, row.implicitHeight + 72)
    Accessible.name: name.text

    Panel {
        id: panel
        anchors.fill: parent
        color: Theme.skySoft
        scale: cell.down ? 0.98 : 1

        Behavior on scale { NumberAnimation { duration: Theme.quick } }

        RowLayout {
            id: row

            anchors.fill: parent
            anchors.margins: 36
            spacing: Theme.gap

            IconTile { icon: "calendar"; size: 150; color: Theme.sky }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 8

                Label { id: name; objectName: "eventName"; Layout.fillWidth: true; style: "heading"; size: 46 }
                Pill { objectName: "eventTime"; icon: "clock"; color: Theme.card }
            }
            Item {
                implicitWidth: 200
                implicitHeight: 150

                Picture { objectName: "secondReward"; anchors.left: parent.left; anchors.verticalCenter: parent.verticalCenter; size: 110; round: true }
                Picture { objectName: "thirdReward"; anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter; size: 130 }
            }
        }
    }
    OpponentCellClips {}
}

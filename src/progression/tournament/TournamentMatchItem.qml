import QtQuick
import QtQuick.Layouts

// One match of a tier. `status` is "Ready", "Waiting", "Win", "Failed" or "None".
TapArea {
    id: item

    property string status: "None"

    Layout.fillWidth: true
    implicitHeight: 128
    Accessible.name: roundName.text

    Panel {
        anchors.fill: parent
        scale: item.down ? 0.98 : 1
        color: item.status === "Win" ? Theme.mintSoft : item.status === "Failed" ? Theme.coralSoft
             : item.status === "None" ? Theme.well : Theme.card

        Behavior on scale { NumberAnimation { duration: Theme.quick } }

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 40
            anchors.rightMargin: 32
            spacing: Theme.gap

            Label {
                id: roundName
                objectName: "roundName"
                Layout.fillWidth: true
                style: "heading"
                size: 46
                color: item.status === "None" ? Theme.inkSoft : Theme.ink
            }
            Pill {
                visible: item.status !== "None"
                icon: item.status === "Win" ? "check" : item.status === "Failed" ? "close"
                    : item.status === "Waiting" ? "clock" : "play"
                color: item.status === "Win" ? Theme.success : item.status === "Failed" ? Theme.danger
                     : item.status === "Waiting" ? Theme.skySoft : Theme.gold
                size: 40
            }
            Icon { visible: item.status === "None"; source: "icons/lock"; size: 56; color: Theme.inkSoft }
        }
    }
}

import QtQuick
import QtQuick.Layouts

Toggle {
    id: cell

    style: "custom"
    implicitHeight: Theme.touch

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        spacing: 16

        Rectangle {
            implicitWidth: 56
            implicitHeight: 56
            radius: 16
            color: cell.checked ? Theme.brand : Theme.card
            border.width: cell.checked ? 0 : 4
            border.color: Theme.faded(Theme.inkSoft, 0.6)

            Icon { anchors.centerIn: parent; visible: cell.checked; name: "check"; size: 40; color: Theme.card }
        }
        Label { Layout.fillWidth: true; text: cell.text; style: "caption" }
    }
}

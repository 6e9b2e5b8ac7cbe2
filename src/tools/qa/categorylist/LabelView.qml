import QtQuick
import QtQuick.Layouts

TapArea {
    id: row

    property bool selected: false

    implicitHeight: 230

    Panel {
        anchors.fill: parent
        color: row.selected ? "#FFEB04" : Theme.card
        border.width: row.selected ? 6 : 0
        border.color: Theme.gold
    }
    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 40
        anchors.rightMargin: 24
        spacing: Theme.gap

        Label { objectName: "label"; Layout.fillWidth: true; markup: true; wrap: true }
        IconButton { objectName: "playRow"; icon: "play"; style: row.selected ? "primary" : "soft"; Accessible.name: Theme.text("QaTools.play_category") }
    }
}

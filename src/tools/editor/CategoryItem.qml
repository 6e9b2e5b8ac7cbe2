import QtQuick
import QtQuick.Layouts

Panel {
    implicitHeight: 190
    Accessible.name: title.text

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 32
        anchors.rightMargin: 20
        spacing: Theme.smallGap

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4

            Label { id: title; objectName: "title"; style: "strong"; wrap: false }
            Label { objectName: "id"; style: "caption"; color: Theme.inkSoft; wrap: false }
        }
        Toggle { objectName: "enabled"; Accessible.name: Theme.text("Editor.enabled") }
        IconButton { objectName: "edit"; style: "soft"; icon: "edit"; Accessible.name: Theme.text("Editor.edit") }
        IconButton { objectName: "delete"; style: "danger"; icon: "trash"; Accessible.name: Theme.text("Editor.delete") }
    }
}

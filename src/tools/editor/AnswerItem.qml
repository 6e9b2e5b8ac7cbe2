import QtQuick
import QtQuick.Layouts

Panel {
    implicitHeight: 320

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 20
        spacing: Theme.smallGap

        RowLayout {
            spacing: Theme.smallGap

            Pill { objectName: "index"; color: Theme.brandSoft }
            TextField { objectName: "answer"; Layout.fillWidth: true }
            IconButton { objectName: "deleteAnswer"; style: "danger"; small: true; icon: "trash"; Accessible.name: Theme.text("Editor.delete") }
        }
        RowLayout {
            spacing: Theme.smallGap

            Dropdown { objectName: "rarity"; Layout.preferredWidth: 360 }
            Label { objectName: "synonymCount"; Layout.fillWidth: true; style: "caption"; color: Theme.inkSoft; wrap: false }
            Button { objectName: "expand"; style: "soft"; small: true; key: "Editor.synonyms"; icon: "chevron-down" }
            Button { objectName: "collapse"; style: "soft"; small: true; key: "Editor.synonyms"; icon: "chevron-up" }
        }
        RowLayout {
            objectName: "synonymGroup"
            spacing: Theme.smallGap

            TextField { objectName: "newSynonym"; Layout.fillWidth: true; placeholderKey: "Editor.new_synonym" }
            IconButton { objectName: "addSynonym"; style: "sky"; icon: "plus"; Accessible.name: Theme.text("Editor.add_synonym") }
        }
        ColumnLayout { objectName: "synonyms"; spacing: 0 }
        Item { Layout.fillHeight: true }
    }
}

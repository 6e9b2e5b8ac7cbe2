import QtQuick
import QtQuick.Layouts

ScreenFrame {
    titleKey: "Editor.category"
    spacing: Theme.smallGap
    actions: IconButton { objectName: "addAnswer"; style: "sky"; icon: "plus"; Accessible.name: Theme.text("Editor.add_answer") }

    Card {
        spacing: Theme.smallGap

        RowLayout {
            spacing: Theme.smallGap

            TextField { objectName: "listId"; Layout.fillWidth: true; icon: "list"; placeholderKey: "Editor.id" }
            Toggle { objectName: "enabled"; key: "Editor.enabled" }
        }
        TextField { objectName: "title"; icon: "edit"; placeholderKey: "Editor.category_title" }
        RowLayout {
            spacing: Theme.smallGap

            TextField { objectName: "id"; Layout.fillWidth: true; placeholderKey: "Editor.id" }
            TextField { objectName: "bonus"; Layout.preferredWidth: 220; placeholderKey: "Editor.bonus" }
        }
        RowLayout {
            spacing: Theme.smallGap

            TextField { objectName: "tags"; Layout.fillWidth: true; icon: "flag"; placeholderKey: "Editor.tags" }
            Dropdown { objectName: "difficulty"; Layout.preferredWidth: 360 }
        }
    }
    Label { objectName: "answerCount"; style: "heading" }
    RecyclingList { objectName: "answers"; Layout.fillHeight: true; spacing: Theme.smallGap }

    footer: Button { objectName: "submit"; key: "Editor.submit"; icon: "send" }
}

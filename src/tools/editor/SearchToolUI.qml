import QtQuick
import QtQuick.Layouts

ScreenFrame {
    showBack: false
    titleKey: "Editor.categories"
    spacing: Theme.smallGap
    actions: IconButton { objectName: "reload"; style: "soft"; icon: "refresh"; Accessible.name: Theme.text("Editor.reload") }

    TextField { objectName: "search"; icon: "search"; placeholderKey: "Editor.search_hint" }
    RowLayout {
        spacing: Theme.smallGap

        Label { key: "Editor.version"; style: "strong"; wrap: false }
        TextField { objectName: "version"; Layout.fillWidth: true; icon: "cloud" }
    }
    Label { objectName: "count"; style: "caption"; color: Theme.inkSoft }
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        RecyclingList { objectName: "categories"; anchors.fill: parent; spacing: Theme.smallGap }
        EmptyState { objectName: "empty"; anchors.centerIn: parent; width: parent.width; picture: "🔍"; titleKey: "Editor.no_categories"; key: "Editor.no_categories_hint" }
    }

    footer: Button { objectName: "addCategory"; key: "Editor.add_category"; icon: "plus" }
}

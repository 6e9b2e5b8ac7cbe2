import QtQuick
import QtQuick.Layouts

ScreenFrame {
    showBack: false
    spacing: Theme.gap

    Item { Layout.fillHeight: true }
    Picture { Layout.alignment: Qt.AlignHCenter; source: "🗂️"; size: 220 }
    Label { style: "display"; key: "Editor.title"; centered: true }
    Label { key: "Editor.login_hint"; centered: true; color: Theme.inkSoft }
    Card {
        spacing: Theme.gap

        TextField { objectName: "username"; icon: "person"; placeholderKey: "Editor.username" }
        TextField { objectName: "password"; icon: "lock"; contentType: "password"; placeholderKey: "Editor.password" }
    }
    Item { Layout.fillHeight: true }

    footer: Button { objectName: "login"; key: "Editor.login"; icon: "unlock" }
}

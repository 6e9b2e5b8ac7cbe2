import QtQuick
import QtQuick.Layouts

ScreenFrame {
    id: screen

    readonly property var randomNames: [
        "Swift Otter", "Lucky Mango", "Captain Comma", "Witty Walrus", "Turbo Tulip", "Cosmic Koala", "Jolly Pickle",
        "Neon Panda", "Ninja Noodle", "Clever Cactus", "Disco Dodo", "Mighty Muffin", "Pixel Puffin", "Rapid Radish",
        "Sunny Sphinx", "Wordy Wombat", "Zesty Zebra", "Brave Biscuit", "Funky Falcon", "Quick Quokka"
    ]

    color: Theme.brand

    Item {
        id: form
        Layout.fillWidth: true
        Layout.topMargin: Theme.keyboardHeight > 0 ? 0 : 220
        implicitHeight: card.height

        Card {
            id: card
            width: form.width
            padding: 56
            radius: 64

            Label { Layout.topMargin: 110; key: "Menu.create_acc_menu_enter_name"; style: "title"; size: 66; centered: true }
            Label { Layout.topMargin: -12; key: "Common.change_name_message"; color: Theme.inkSoft; centered: true }
            RowLayout {
                Layout.topMargin: Theme.smallGap
                spacing: 20

                TextField { id: name; objectName: "guestName"; placeholderKey: "Menu.create_acc_menu_name"; characterLimit: 20 }
                IconButton {
                    objectName: "randomName"
                    implicitWidth: 140
                    implicitHeight: 140
                    icon: "dice"
                    style: "gold"
                    Accessible.name: Theme.text("Menu.create_acc_menu_name_random")
                }
            }
            Label { objectName: "nameError"; visible: false; key: "Setting.this_is_invalid_name"; style: "strong"; size: 38; color: Theme.danger; centered: true }
            Button {
                objectName: "createAccount"
                key: "Common.ok_go"
                color: name.text === "" ? Theme.well : Theme.brand
                textColor: name.text === "" ? Theme.inkSoft : Theme.card
                sound: "Play"
            }
        }

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            y: -height / 2
            width: 264
            height: width
            radius: width / 2
            color: Theme.card

            IconTile { anchors.centerIn: parent; source: "👋"; size: 232; round: true; color: Theme.goldSoft }
        }
    }

    Label { id: orElse; Layout.topMargin: 20; visible: social.visible; key: "Common.or"; style: "strong"; color: Theme.card; centered: true }
    Button { id: social; objectName: "accountSocial"; key: "Menu.create_acc_menu_login_fb"; icon: "people"; style: "soft" }

    overlay: Animations {
        target: screen
        pose: "Appear"

        Clip { name: "Appear"; FadeIn { duration: 0.15 } SlideIn { targets: [form, orElse, social]; stagger: 0.05 } }
        Clip { name: "Disappear"; SlideOut { targets: [form, orElse, social] } FadeOut { at: 0.1; duration: 0.1 } }
    }
}

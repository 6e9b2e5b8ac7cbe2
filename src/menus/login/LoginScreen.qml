import QtQuick
import QtQuick.Layouts

// It stands on the sheet that the splash slides over its lower two fifths.
Item {
    id: screen

    anchors.fill: parent

    ColumnLayout {
        id: ways
        x: 72
        y: (screen.height * 1.6 - Theme.safeBottom - height) / 2
        width: screen.width - 2 * x
        spacing: 20

        Label { Layout.bottomMargin: 24; key: "Login.tagline"; style: "heading"; centered: true }
        Button { objectName: "loginGuest"; key: "Menu.login_menu_play_as_guest"; icon: "play"; sound: "Play" }
        Button { objectName: "loginSocial"; key: "Menu.login_menu_connect_facebook"; icon: "people"; style: "secondary" }
        Button { objectName: "loginApple"; key: "Menu.login_menu_sign_in_apple"; icon: "person"; color: Theme.ink }
    }

    Animations {
        pose: "Appear"

        Clip { name: "Appear"; SlideIn { targets: ways.children; at: 0.05; stagger: 0.05 } }
        Clip { name: "Disappear"; SlideOut { targets: ways.children } }
    }
}

import QtQuick

ScreenFrame {
    id: screen

    property string nextScene: "Menu"

    showBack: false
    color: Theme.brand
    background: Picture { x: 90; y: screen.height * 0.25; width: 900; height: 420; source: "brand/logo" }
    footer: Button { objectName: "titlePlay"; key: "Menu.main_menu_play"; icon: "play"; style: "gold"; sound: "Play" }
}

import QtQuick
import Plinkary

// The title above the menu's tab screens.
Item {
    id: header

    // The screens that have a title, by UI name, with the key of each title.
    readonly property var items: [
        { name: "Game.ProfileScreen", translationKey: "Menu.profile_header" },
        { name: "Game.LeaderBoardScreen", translationKey: "Menu.leaderboard_header" },
        { name: "Game.SettingScreen", translationKey: "Setting.setting_header" },
        { name: "Game.StoreScreen", translationKey: "MenuFrame.store" },
        { name: "Game.FollowedCategoriesScreen", translationKey: "Category.followed_categories" }
    ]
    property real timeFade: 0.2

    anchors.fill: parent

    Rectangle {
        id: band
        width: header.width
        height: Theme.safeTop + 150
        color: Theme.brand

        Label {
            objectName: "txtHeader"
            x: Theme.margin
            y: Theme.safeTop + 30
            width: band.width - 2 * x
            height: 96
            opacity: 0
            style: "title"
            color: Theme.card
            centered: true
        }
    }

    Animations {
        target: band

        Clip { name: "enter"; SlideIn { dy: -150; duration: 0.25 } }
        Clip { name: "exit"; SlideOut { dy: -150; duration: 0.2 } }
    }
}

import QtQuick

// The title above the menu's tab screens. The band shows only with a title: the menu has a head of its own.
Item {
    id: header

    // The screens that have a title, by UI name, with the key of each title.
    readonly property var items: [
        { name: "Game.ProfileScreen", translationKey: "Menu.profile_header" },
        { name: "Game.LeaderBoardScreen", translationKey: "Menu.leaderboard_header" },
        { name: "Game.SettingScreen", translationKey: "Setting.setting_header" },
        { name: "Game.FollowUsScreen", translationKey: "Setting.follow_us" },
        { name: "Game.StoreScreen", translationKey: "MenuFrame.store" },
        { name: "Game.FollowedCategoriesScreen", translationKey: "Category.followed_categories" }
    ]
    property real timeFade: 0.2

    anchors.fill: parent

    Item {
        id: bar
        width: header.width
        height: Theme.safeTop + Theme.menuTitle

        // Rounded below, as the menu's own head is.
        Panel {
            y: -radius
            width: bar.width
            height: radius + bar.height
            radius: 64
            opacity: title.opacity
            visible: opacity > 0
            color: Theme.brand
        }
        Label {
            id: title
            objectName: "txtHeader"
            x: Theme.margin
            y: Theme.safeTop + 24
            width: bar.width - 2 * x
            height: Theme.menuTitle - 48
            opacity: 0
            style: "title"
            color: Theme.card
            centered: true
        }
    }

    Animations {
        target: bar

        Clip { name: "enter"; FadeIn { duration: 0.2 } }
        Clip { name: "exit"; FadeOut { duration: 0.2 } }
    }
}

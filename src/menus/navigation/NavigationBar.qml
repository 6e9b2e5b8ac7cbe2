import QtQuick
import QtQuick.Layouts

// The tabs of the menu's screens, at the foot of the window.
Item {
    id: bar

    anchors.fill: parent

    Item {
        objectName: "navBody"
        y: bar.height - height
        width: bar.width
        height: Theme.safeBottom + 196

        Rectangle {
            anchors.fill: parent
            anchors.bottomMargin: -radius
            radius: 56
            color: Theme.card
            border.color: Theme.line
            border.width: 3
        }
        Blocker {}
        // A handle in the colour of the screen in front. The bar fades its tint out, so the handle takes only the hue.
        Item {
            id: handle

            property var behaviours: ["BottomBar"]
            property var barColorConfig: [
                { screen: "Game.ProfileScreen", color: "#4B3FD9" },
                { screen: "Game.LeaderBoardScreen", color: "#00B1F0" },
                { screen: "Game.TimeTrialLeaderboardScreen", color: "#F58B6E" },
                { screen: "Game.SettingScreen", color: "#76C391" },
                { screen: "Game.StoreScreen", color: "#FFC145" }
            ]
            property color color: Theme.brand

            objectName: "barHandle"
            anchors.horizontalCenter: parent.horizontalCenter
            y: -6
            width: 180
            height: 12

            Rectangle {
                anchors.fill: parent
                radius: height / 2
                color: Qt.rgba(handle.color.r, handle.color.g, handle.color.b, 1)
            }
        }
        RowLayout {
            x: 16
            y: 8
            width: parent.width - 2 * x
            height: 176
            spacing: 0

            NavigationTab { objectName: "Profile"; uiName: "Game.ProfileScreen"; icon: "person"; key: "MenuFrame.profile"; mainColor: Theme.brand }
            NavigationTab { objectName: "Leaderboard"; uiName: "Game.LeaderBoardScreen"; icon: "trophy"; key: "Menu.leaderboard_header"; mainColor: Theme.sky }
            NavigationTab { objectName: "TimeTrial"; uiName: "Game.TimeTrialLeaderboardScreen"; icon: "timer"; key: "Menu.main_menu_time_trial"; mainColor: Theme.coral }
            NavigationTab { objectName: "Settings"; uiName: "Game.SettingScreen"; icon: "settings"; key: "Setting.setting_header"; mainColor: Theme.mint }
            NavigationTab { objectName: "Store"; uiName: "Game.StoreScreen"; icon: "store"; key: "MenuFrame.store"; mainColor: Theme.gold }
        }
    }
}

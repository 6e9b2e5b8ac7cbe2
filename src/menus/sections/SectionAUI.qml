import QtQuick
import QtQuick.Layouts

Item {
    id: section

    component ScreenButton: IconButton {
        property var behaviours: ["SectionButton"]
        property string uiName

        color: "#675CEA"
        textColor: Theme.card
    }

    anchors.fill: parent

    Panel {
        id: ground
        y: -radius
        width: section.width
        height: radius + Theme.safeTop + Theme.menuHeader
        radius: 64
        color: Theme.brand

        Rectangle { x: 560; y: -90; width: 300; height: 300; radius: 84; rotation: 20; antialiasing: true; color: "#12FFFFFF" }
        Rectangle { x: -110; y: 10; width: 240; height: 240; radius: 68; rotation: -16; antialiasing: true; color: "#12FFFFFF" }
    }

    RowLayout {
        x: Theme.margin
        y: Theme.safeTop + 32
        width: section.width - 2 * x
        spacing: Theme.smallGap

        TapArea {
            id: me

            property var behaviours: ["SectionButton"]
            property string uiName: "ProfileScreen"

            objectName: "openProfile"
            Layout.fillWidth: true
            Layout.rightMargin: Theme.gap
            implicitHeight: 156
            Accessible.name: Theme.text("MenuFrame.profile")

            AvatarView { objectName: "myAvatar"; size: 156; scale: me.down ? 0.94 : 1 }
            Label { objectName: "myName"; x: 188; y: 20; width: me.width - x; height: 72; style: "heading"; color: Theme.card; wrap: false }
            ProgressBar { objectName: "myRankProgress"; x: 188; y: 102; width: 300; height: 24; color: Theme.brandDeep; fillColor: Theme.gold }
        }
        ScreenButton { objectName: "openLeaderboard"; uiName: "LeaderBoardScreen"; icon: "trophy"; Accessible.name: Theme.text("Menu.leaderboard_header") }
        ScreenButton { objectName: "openSettings"; uiName: "SettingScreen"; icon: "settings"; Accessible.name: Theme.text("Setting.setting_header") }
    }

    // The counters at the left of this row and the win bonus at the left of the next are the frame's companions.
    ScreenButton {
        objectName: "openStore"
        x: section.width - Theme.margin - width
        y: Theme.safeTop + Theme.menuBankRollTop
        uiName: "StoreScreen"
        icon: "store"
        color: Theme.gold
        textColor: Theme.ink
        Accessible.name: Theme.text("MenuFrame.store")
    }
    FreeCoinsButton {
        objectName: "freeCoins"
        x: Theme.margin + Theme.menuBonusWidth + Theme.smallGap
        y: Theme.safeTop + Theme.menuBonusTop
        width: section.width - Theme.margin - x
    }
}

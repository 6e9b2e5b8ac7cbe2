import QtQuick
import QtQuick.Layouts
import Plinkary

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

    ColumnLayout {
        x: Theme.margin
        y: Theme.safeTop + 32
        width: section.width - 2 * x
        spacing: 20

        RowLayout {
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

        RowLayout {
            spacing: Theme.smallGap

            BankRollView { objectName: "balance"; Layout.fillWidth: true; implicitWidth: 280; currencyId: "currency" }
            BankRollView { objectName: "balance"; Layout.fillWidth: true; implicitWidth: 220; currencyId: "star"; picture: "items/star" }
            ScreenButton { objectName: "openStore"; uiName: "StoreScreen"; icon: "store"; color: Theme.gold; textColor: Theme.ink; Accessible.name: Theme.text("MenuFrame.store") }
        }

        RowLayout {
            spacing: Theme.smallGap

            BonusWinButton { objectName: "bonusWin"; Layout.fillWidth: true; implicitWidth: 490 }
            FreeCoinsButton { objectName: "freeCoins"; Layout.fillWidth: true; implicitWidth: 510 }
        }
    }
}

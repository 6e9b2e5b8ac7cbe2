import QtQuick
import QtQuick.Layouts
import Plinkary

ScreenFrame {
    titleKey: "Menu.leaderboard_header"
    footer: Button { objectName: "playTimeTrial"; key: "TimeTrial.button_play"; icon: "play"; style: "gold"; sound: "Play"; implicitHeight: 168 }

    Tabs { objectName: "boardTabs"; keys: ["Menu.friend_tab", "Menu.global_tab"]; currentIndex: 1 }
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        RecyclingList { objectName: "rows"; anchors.fill: parent; spacing: 16 }
        Spinner { objectName: "loading"; anchors.centerIn: parent }
    }
}

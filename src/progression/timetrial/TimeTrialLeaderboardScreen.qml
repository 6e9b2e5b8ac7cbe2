import QtQuick
import QtQuick.Layouts

ScreenFrame {
    id: screen

    // Only the player's own row: the board explains itself under it.
    property bool alone: false
    property string aloneKey: "Leaderboard.alone_global"

    titleKey: "Menu.leaderboard_header"
    footer: Button { objectName: "playTimeTrial"; key: "TimeTrial.button_play"; icon: "play"; style: "gold"; sound: "Play"; implicitHeight: 168 }

    Tabs { objectName: "boardTabs"; keys: ["Menu.friend_tab", "Menu.global_tab"]; currentIndex: 1 }
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        RecyclingList { objectName: "rows"; anchors.fill: parent; spacing: 16 }
        Spinner { objectName: "loading"; anchors.centerIn: parent }
        EmptyState {
            objectName: "aloneHint"
            anchors.horizontalCenter: parent.horizontalCenter
            // Under the player's row, with room to spare on a short phone.
            y: Math.max(0, Math.min(260, parent.height - height))
            visible: screen.alone
            picture: screen.aloneKey === "Leaderboard.alone_global" ? "🌍" : "🤝"
            titleKey: "Leaderboard.alone_title"
            key: screen.aloneKey
        }
    }
}

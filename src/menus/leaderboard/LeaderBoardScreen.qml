import QtQuick
import QtQuick.Layouts
import Plinkary

ScreenFrame {
    id: screen

    property bool loading: true
    property bool failed: false

    titleKey: "Menu.leaderboard_header"
    spacing: Theme.gap

    Tabs {
        objectName: "leaderboardTabs"
        keys: ["Menu.friend_tab", "Menu.global_tab"]
    }
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        RecyclingList { objectName: "friendsList"; anchors.fill: parent; spacing: Theme.smallGap }
        RecyclingList { objectName: "globalList"; anchors.fill: parent; spacing: Theme.smallGap; opacity: 0 }
        ColumnLayout {
            anchors.centerIn: parent
            visible: screen.loading && !screen.failed
            spacing: Theme.gap

            Picture { Layout.alignment: Qt.AlignHCenter; source: "items/trophy_gold"; size: 260 }
            Spinner { Layout.alignment: Qt.AlignHCenter }
        }
        EmptyState {
            anchors.centerIn: parent
            visible: screen.failed
            picture: "items/trophy_gold"
            titleKey: "Leaderboard.unavailable"
            key: "Leaderboard.try_later"
        }
    }
}

import QtQuick
import QtQuick.Layouts

ScreenFrame {
    id: screen

    property bool loading: true
    property bool failed: false
    // Only the player's own row: the board explains itself under it.
    property bool alone: false
    property string aloneKey: "Leaderboard.alone_friends"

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
            objectName: "aloneHint"
            anchors.horizontalCenter: parent.horizontalCenter
            // Under the player's row, with room to spare on a short phone.
            y: Math.max(0, Math.min(260, parent.height - height))
            visible: screen.alone && !screen.loading && !screen.failed
            picture: screen.aloneKey === "Leaderboard.alone_global" ? "🌍" : "🤝"
            titleKey: "Leaderboard.alone_title"
            key: screen.aloneKey
        }
        // Made only for a board that could not be fetched: its texts cost their layout at every opening.
        Loader {
            anchors.centerIn: parent
            active: screen.failed
            sourceComponent: EmptyState {
                picture: "items/trophy_gold"
                titleKey: "Leaderboard.unavailable"
                key: "Leaderboard.try_later"
            }
        }
    }
}

import QtQuick

Item {
    implicitHeight: 640

    EmptyState { anchors.centerIn: parent; picture: "👋"; titleKey: "Game.friend_list_header"; key: "MatchScreens.no_friends" }
    OpponentCellClips {}
}

import QtQuick

OpponentActionCell {
    objectName: "inviteFriend"
    key: "Game.invite_friend"
    detailKey: "MatchScreens.invite_detail"
    picture: "💌"
    color: Theme.gold
}

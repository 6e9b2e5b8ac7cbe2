import QtQuick

OpponentActionCell {
    objectName: "randomOpponent"
    key: "Game.random_opponent"
    detailKey: "MatchScreens.random_detail"
    picture: "items/die"
    color: Theme.brand
}

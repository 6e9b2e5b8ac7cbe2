import QtQuick

Notification {
    picture: "items/trophy_gold"
    tint: Theme.skySoft
}

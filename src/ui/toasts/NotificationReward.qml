import QtQuick

Notification {
    picture: "items/gift"
    tint: Theme.goldSoft
}

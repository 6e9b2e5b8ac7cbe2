import QtQuick
import Plinkary

Notification {
    picture: "items/trophy_gold"
    tint: Theme.skySoft
}

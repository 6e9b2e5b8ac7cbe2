import QtQuick
import Plinkary

Notification {
    picture: "items/gift"
    tint: Theme.goldSoft
}

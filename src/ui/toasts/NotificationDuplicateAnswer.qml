import QtQuick
import Plinkary

Notification {
    picture: "🔁"
    tint: Theme.coralSoft
}

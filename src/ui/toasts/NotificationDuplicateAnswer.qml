import QtQuick

Notification {
    picture: "🔁"
    tint: Theme.coralSoft
    // Clear of the round's clock and category.
    topInset: 640
}

import QtQuick

// The glow behind a winner's avatar.
Rectangle {
    required property PlayerView view

    x: view.x + view.avatar.x + (view.avatarSize - width) / 2
    y: view.y + (view.avatarSize - height) / 2
    width: view.avatarSize + 28
    height: width
    radius: width / 2
    color: Theme.gold

    Rectangle { anchors.fill: parent; anchors.margins: -22; radius: width / 2; color: Theme.faded(Theme.gold, 0.2) }
}

import QtQuick

// An avatar over a name, with the score on the side that faces the other player. It is drawn on a dark ground.
TapArea {
    id: view

    property bool mirrored: false
    property real avatarSize: 160
    property int scoreSize: 112
    property real nameGap: 8
    readonly property real scoreWidth: scoreSize * 1.1
    readonly property alias avatar: avatarView

    implicitHeight: avatarSize + nameGap + name.height
    Accessible.name: name.text

    AvatarView {
        id: avatarView
        objectName: "playerAvatar"
        anchors.horizontalCenter: name.horizontalCenter
        size: view.avatarSize
    }
    Label {
        id: name
        objectName: "playerName"
        x: view.mirrored ? view.scoreWidth : 0
        y: view.avatarSize + view.nameGap
        width: view.width - view.scoreWidth
        // A long name takes a second line rather than shrinking out of reach.
        height: Math.max(56, Math.min(implicitHeight, 100))
        style: "strong"
        size: 40
        color: Theme.card
        centered: true
        breakWords: true
    }
    Label {
        objectName: "playerScore"
        x: view.mirrored ? 0 : view.width - width
        width: view.scoreWidth
        height: view.avatarSize
        style: "display"
        size: view.scoreSize
        color: Theme.card
        centered: true
    }
}

import QtQuick

Item {
    id: avatar

    property real size: 160
    // The badge and the rank.
    property bool showBadge: true
    // Its pictures come over the frames after the avatar's, for an avatar that its screen's entrance brings in.
    property bool picturesAside: false

    implicitWidth: size
    implicitHeight: size

    Rectangle { anchors.fill: picture; radius: width / 2; color: Theme.brandSoft }
    Picture {
        id: picture
        objectName: "avatarImage"
        anchors.fill: parent
        anchors.margins: avatar.width * 0.09
        source: "avatars/default"
        round: true
        aside: avatar.picturesAside
    }
    Picture { objectName: "avatarFrame"; anchors.fill: parent; source: "frames/white"; aside: avatar.picturesAside }
    Picture { objectName: "avatarEvolution"; anchors.fill: parent; aside: avatar.picturesAside }

    Item {
        id: badge

        // Small avatars give their number more room, so that it can still be read.
        readonly property real size: Math.min(avatar.width * 0.42, 30 + avatar.width * 0.22)

        objectName: "avatarBadge"
        anchors.fill: parent
        visible: avatar.showBadge && rank.text !== ""

        Picture {
            objectName: "avatarBadgeSprite"
            x: -avatar.width * 0.03
            y: avatar.height * 0.95 - height
            size: badge.size
            aside: avatar.picturesAside
        }
        Picture {
            x: avatar.width * 1.04 - width
            y: avatar.height * 0.95 - height
            source: "items/rank_badge"
            size: badge.size
            aside: avatar.picturesAside

            Label {
                id: rank
                objectName: "avatarRank"
                anchors.fill: parent
                style: "number"
                size: badge.size * 0.44
                color: Theme.card
                centered: true
            }
        }
    }
}

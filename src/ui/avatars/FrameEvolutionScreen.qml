import QtQuick
import QtQuick.Layouts

ScreenFrame {
    id: screen

    property bool evolved: false

    color: Theme.brandDeep
    showBack: false
    footer: Button { objectName: "next"; style: "gold"; key: "Common.next"; interactable: screen.evolved; opacity: screen.evolved ? 1 : 0 }

    Spacer {}
    Label { Layout.fillWidth: true; style: "title"; size: 96; key: "Frame.Evolution"; color: Theme.gold; centered: true }
    Item {
        Layout.fillWidth: true
        implicitHeight: 900
        z: -1

        Sunburst { anchors.centerIn: parent; spinning: true }
        AvatarView { objectName: "avatar"; anchors.centerIn: parent; size: 620; showBadge: false }
    }
    Label { Layout.fillWidth: true; style: "heading"; key: "Avatars.evolved"; color: Theme.card; centered: true; opacity: screen.evolved ? 1 : 0 }
    Spacer {}
}

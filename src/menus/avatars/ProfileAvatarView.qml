import QtQuick
import QtQuick.Layouts

// Belongs in the top 820 units of a screen, which the pickers leave free.
ColumnLayout {
    property alias size: avatar.size

    Layout.fillHeight: false
    spacing: Theme.gap

    AvatarView { id: avatar; objectName: "profileAvatarImage"; Layout.alignment: Qt.AlignHCenter; size: 380 }
    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        Layout.fillWidth: false
        spacing: Theme.smallGap

        Button { objectName: "pickImage"; style: "secondary"; small: true; icon: "person"; key: "Profile.AvatarImageName" }
        Button { objectName: "pickFrame"; style: "secondary"; small: true; icon: "crown"; key: "Profile.AvatarFrameName" }
        Button { objectName: "pickBadge"; style: "secondary"; small: true; icon: "shield"; key: "Profile.AvatarBadge" }
    }
}

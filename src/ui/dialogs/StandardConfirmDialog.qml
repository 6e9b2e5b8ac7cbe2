import QtQuick
import QtQuick.Layouts

DialogFrame {
    id: dialog

    property alias acceptStyle: accept.style

    picture: icon.visible ? "" : "icons/help"
    buttons: [
        Button { id: accept; objectName: "accept"; key: "Common.yes" },
        Button { id: reject; objectName: "reject"; style: "soft"; key: "Common.no" }
    ]

    RowLayout {
        spacing: 36

        TapArea {
            id: icon
            objectName: "icon"
            implicitWidth: 200
            implicitHeight: 200
            Accessible.name: Theme.text("MenuFrame.profile")

            AvatarView { objectName: "avatar"; anchors.fill: parent }
        }
        Label { id: message; objectName: "message"; Layout.fillWidth: true; centered: !icon.visible }
    }

    UnfoldingClips { frame: dialog; texts: [message]; icons: [icon]; buttons: [accept, reject] }
}

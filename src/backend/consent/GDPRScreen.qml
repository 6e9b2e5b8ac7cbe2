import QtQuick
import QtQuick.Layouts

ScreenFrame {
    id: screen

    component Statement: RowLayout {
        property alias icon: tile.icon
        property alias key: label.key

        spacing: Theme.gap

        IconTile { id: tile; size: 96 }
        Label { id: label; Layout.fillWidth: true }
    }

    showBack: false
    footer: [
        Button {
            objectName: "agree"
            key: "GDPR.start"

            property var behaviours: ["GameEventTrackingButton"]
            property string eventId: "Button/GDPR_Agree"
        },
        Label { key: "GDPR.trademark"; style: "caption"; centered: true }
    ]

    Spacer {}
    Picture {
        id: scene

        Layout.alignment: Qt.AlignHCenter
        source: "scenes/consent"
        size: 480
    }
    Label { id: heading; key: "GDPR.title"; style: "title"; centered: true }
    Label { id: description; key: "GDPR.description"; color: Theme.inkSoft; centered: true }
    Card {
        id: statements

        Layout.topMargin: Theme.smallGap

        Statement { icon: "shield"; key: "GDPR.privacy_policy_agreement" }
        Statement { icon: "chart"; key: "GDPR.data_agreement" }
    }
    RowLayout {
        id: links

        spacing: Theme.smallGap

        Button { objectName: "terms"; Layout.fillWidth: true; Layout.preferredWidth: 1; style: "quiet"; small: true; key: "GDPR.tos" }
        Button { objectName: "privacy"; Layout.fillWidth: true; Layout.preferredWidth: 1; style: "quiet"; small: true; key: "GDPR.privacy_policy" }
    }
    Spacer {}

    overlay: Animations {
        pose: "enter"

        Clip {
            name: "enter"
            FadeIn { target: screen }
            PopIn { target: scene; at: 0.05 }
            SlideIn { targets: [heading, description, statements, links]; at: 0.1; stagger: 0.05 }
        }
        Clip { name: "exit"; FadeOut { target: screen } }
    }
}

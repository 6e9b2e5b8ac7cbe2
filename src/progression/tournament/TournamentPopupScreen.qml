import QtQuick
import QtQuick.Layouts

DialogFrame {
    picture: "items/trophy_gold"
    accent: Theme.goldSoft
    buttons: Button { objectName: "okay"; key: "Tournament.popup_ok"; icon: "trophy"; style: "gold"; sound: "Play" }

    Label { objectName: "title"; style: "heading"; centered: true }
    Panel {
        Layout.fillWidth: true
        // Grows with a long name or description rather than cutting it.
        implicitHeight: Math.max(300, naming.implicitHeight + 56)
        color: Theme.brand

        RowLayout {
            anchors.fill: parent
            anchors.margins: 28
            spacing: 20

            FramePreview { frameName: "leftFrame" }
            ColumnLayout {
                id: naming

                Layout.fillWidth: true
                spacing: 8

                Label { objectName: "tourName"; style: "title"; size: 56; color: Theme.card; centered: true; uppercase: true }
                Label { objectName: "tourDescription"; style: "caption"; color: Theme.brandSoft; centered: true }
            }
            FramePreview { frameName: "rightFrame" }
        }
    }
    Label { objectName: "body"; centered: true; color: Theme.inkSoft }
    Label { objectName: "action"; style: "strong"; centered: true }
    Pill { objectName: "time"; Layout.alignment: Qt.AlignHCenter; icon: "timer"; color: Theme.coralSoft; size: 40 }

    // The prize frame, around a face, so that it reads as a frame.
    component FramePreview: Item {
        property alias frameName: frame.objectName

        implicitWidth: 150
        implicitHeight: 150

        Picture { anchors.fill: parent; anchors.margins: 14; source: "avatars/default"; round: true; visible: frame.source !== "" }
        Picture { id: frame; anchors.fill: parent }
    }
}

import QtQuick
import QtQuick.Layouts

Item {
    width: parent ? parent.width : 1080
    height: parent ? parent.height : 1920

    Item {
        id: mask

        anchors.centerIn: parent
        width: parent.width
        height: 1200
        clip: true

        Panel {
            anchors.centerIn: parent
            width: parent.width - 144
            height: Math.max(mask.height - 32, 0)
            radius: 64
        }
        ColumnLayout {
            anchors.centerIn: parent
            width: parent.width - 256
            height: 1056
            spacing: Theme.gap

            Picture { Layout.alignment: Qt.AlignHCenter; source: "scenes/update"; size: 500 }
            Label { id: title; objectName: "title"; style: "title"; centered: true }
            Label { id: body; objectName: "body"; Layout.fillHeight: true; color: Theme.inkSoft; centered: true }
            Button {
                id: button

                property real labelOpacity: 1

                objectName: "update"
                textColor: Theme.faded(Theme.card, labelOpacity)
            }
        }
    }
    Animations {
        pose: "enter"

        Clip {
            name: "enter"
            Track { target: mask; property: "height"; from: 0; to: 1200; at: 0.1; duration: 0.4 }
            FadeIn { targets: [title, body]; at: 0.5; duration: 0.2 }
            Track { target: button; property: "scale"; from: 0; to: 1.1; at: 0.6; duration: 0.15 }
            Track { target: button; property: "scale"; from: 1.1; to: 1; at: 0.75; duration: 0.03 }
            Track { target: button; property: "labelOpacity"; from: 0; to: 1; at: 0.75; duration: 0.15 }
        }
        Clip {
            name: "exit"
            FadeOut { targets: [title, body]; duration: 0.25 }
            Track { target: button; property: "labelOpacity"; from: 1; to: 0; duration: 0.25 }
            Track { target: button; property: "scale"; from: 1; to: 0; duration: 0.25 }
            Track { target: mask; property: "height"; from: 1200; to: 0; at: 0.25; duration: 0.3 }
        }
    }
}

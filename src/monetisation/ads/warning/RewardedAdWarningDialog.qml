import QtQuick
import QtQuick.Layouts

DialogFrame {
    id: dialog

    picture: "items/watch_ad"
    accent: Theme.skySoft
    showClose: true
    buttons: ColumnLayout { id: choices; objectName: "choices"; spacing: 20 }

    Label { id: body; objectName: "body"; markup: true; centered: true }

    overlay: Animations {
        pose: "enter"

        Clip {
            name: "enter"
            Track { target: dialog.card; property: "scaleY"; from: 0; to: 1; at: 0.2; duration: 0.4 }
            FadeIn { targets: [dialog.heading, body]; at: 0.6; duration: 0.2 }
            PopIn { target: choices; at: 0.7; duration: 0.3 }
        }
        Clip {
            name: "exit"
            duration: 0.65
            FadeOut { targets: [dialog.heading, body]; duration: 0.25 }
            PopOut { target: choices; duration: 0.25 }
            Track { target: dialog.card; property: "scaleY"; to: 0; at: 0.25; duration: 0.3 }
        }
    }
}

import QtQuick
import QtQuick.Layouts

// The prompt for a currency that the player lacks: the panel opens downwards, then the texts and buttons come in.
DialogFrame {
    id: dialog

    picture: "items/star"
    accent: Theme.goldSoft
    showClose: true
    buttons: ColumnLayout { id: choices; objectName: "necButtons"; spacing: 20 }

    Label { id: title; objectName: "necTitle"; style: "title"; size: 60; centered: true }
    Label { id: body; objectName: "necBody"; color: Theme.inkSoft; centered: true }

    overlay: Animations {
        pose: "enter"

        Clip {
            name: "enter"
            Track { target: dialog.card; property: "scaleY"; from: 0; to: 1.1; at: 0.1; duration: 0.35 }
            Track { target: dialog.card; property: "scaleY"; from: 1.1; to: 1; at: 0.45; duration: 0.1 }
            FadeIn { target: title; at: 0.55; duration: 0.2 }
            PopIn { target: choices; at: 0.75; duration: 0.2 }
            FadeIn { target: body; at: 0.95; duration: 0.2 }
        }
        Clip {
            name: "exit"
            duration: 0.8
            FadeOut { targets: [title, body]; duration: 0.25 }
            PopOut { target: choices; at: 0.25; duration: 0.25 }
            Track { target: dialog.card; property: "y"; to: 1600; at: 0.5; duration: 0.3 }
        }
    }
}

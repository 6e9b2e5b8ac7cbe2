import QtQuick

DialogFrame {
    id: dialog

    picture: "icons/edit"
    spacing: 20
    buttons: [
        Button { id: accept; objectName: "accept"; key: "Common.ok" },
        Button { id: reject; objectName: "reject"; style: "soft"; key: "Common.cancel" }
    ]

    Label { id: label; objectName: "label"; color: Theme.inkSoft; centered: true }
    TextField { id: input; objectName: "input" }
    Label { id: error; objectName: "error"; style: "caption"; color: Theme.danger; centered: true }

    Animations {
        pose: "enter"

        Clip {
            name: "enter"
            Track { target: dialog.card; keys: ({ scaleY: [0, 1], dy: [0, 0] }); at: 0.1; duration: 0.45; ease: Easing.OutBack }
            FadeIn { target: dialog.heading; at: 0.55; duration: 0.2 }
            PopIn { targets: [accept, reject]; at: 0.55; duration: 0.4 }
            Track { target: input; property: "scale"; from: 0; to: 1; at: 0.95; duration: 0.2 }
            FadeIn { targets: [label, error]; at: 1.15; stagger: 0.2; duration: 0.2 }
        }
        Clip {
            name: "bounce"
            Pulse { target: input; to: 1.1; duration: 0.2 }
        }
        FoldingClip { frame: dialog; texts: [label, error]; controls: [input, accept, reject] }
    }
}

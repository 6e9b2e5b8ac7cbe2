import QtQuick

// How the confirm and information dialogs come and go: the card unfolds, then its texts fade in and its buttons pop.
Animations {
    id: clips

    required property DialogFrame frame
    property var texts: []
    property var icons: []
    property var buttons: []

    pose: "enter"

    Clip {
        name: "enter"
        duration: 0.9
        Track { target: clips.frame.card; keys: ({ scaleY: [0, 1], dy: [0, 0] }); at: 0.1; duration: 0.4 }
        FadeIn { target: clips.frame.heading; at: 0.5; duration: 0.2 }
        FadeIn { targets: clips.texts; at: 0.55; duration: 0.15 }
        Track { targets: clips.icons; property: "scale"; from: 0; to: 1; at: 0.55; duration: 0.15 }
        PopIn { targets: clips.buttons; at: 0.6 }
    }
    FoldingClip { frame: clips.frame; texts: clips.texts; controls: clips.icons.concat(clips.buttons) }
}

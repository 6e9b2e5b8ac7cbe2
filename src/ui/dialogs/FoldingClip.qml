import QtQuick

// The exit of a standard dialog: its texts fade, its controls shrink, and the card leaves by the top.
Clip {
    id: clip

    required property DialogFrame frame
    property var texts: []
    property var controls: []

    name: "exit"

    FadeOut { targets: clip.texts.concat(clip.frame.heading); duration: 0.25 }
    PopOut { targets: clip.controls; at: 0.25; duration: 0.25 }
    Track { target: clip.frame.card; property: "dy"; to: -clip.frame.height; at: 0.5; ease: Easing.InQuad }
}

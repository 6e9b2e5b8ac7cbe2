import QtQuick

// The old overlay whirls round the frame and the new one lands in its place.
Item {
    id: evolution

    property int turns: 1
    property int sparks: 0

    anchors.fill: parent

    Rectangle { id: halo; anchors.fill: parent; opacity: 0; radius: width / 2; color: "transparent"; border.color: Theme.gold; border.width: width / 14 }
    Picture { id: before; objectName: "before"; anchors.fill: parent }
    Picture { id: after; objectName: "after"; anchors.fill: parent; opacity: 0 }
    Burst { id: burst; anchors.centerIn: parent; count: evolution.sparks; reach: evolution.width; seconds: 1; picture: "items/star" }

    Animations {
        objectName: "evolutionAnimator"

        Clip {
            name: "evolve"
            Track { target: before; property: "rotation"; from: 0; to: 360 * evolution.turns; duration: 1.8; ease: Easing.InCubic }
            Track { target: halo; keys: ({ opacity: [0, 0.8, 0.2, 0.9, 0.3, 1] }); duration: 2 }
            FadeOut { target: before; at: 1.7 }
            Track { target: after; keys: ({ opacity: [0, 1], scale: [1.8, 1] }); at: 1.7; ease: Easing.InCubic }
            Track { target: halo; keys: ({ opacity: [1, 0], scale: [1, 1.7] }); at: 2; duration: 0.6 }
        }
    }
    Timer { interval: 2000; running: evolution.sparks > 0; onTriggered: burst.play() }
}

import QtQuick

// Moves numbers or colours of an item. "dx", "dy" (downwards), "scale", "scaleX" and "scaleY" apply on top of the layout.
QtObject {
    property QtObject target
    // Several targets, each starting `stagger` after the one before.
    property var targets: []
    property real stagger: 0

    property string property
    // Wherever the value is, unless set.
    property var from: null
    property var to: null
    // In place of those three, for several properties or more than two evenly spaced values: ({ scale: [1, 1.2, 1] }).
    property var keys: ({ [property]: [from, to] })

    property real at: 0
    property real duration: 0.3
    // Applies between each two values.
    property int ease: Easing.OutCubic

    readonly property var targetList: target ? [target] : Array.from(targets)
}

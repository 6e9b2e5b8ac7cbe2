import QtQuick

// Shakes its head.
Track {
    property real dx: 24

    keys: ({ dx: [0, -dx, dx, -dx / 2, dx / 2, 0] })
    duration: 0.4
    ease: Easing.InOutSine
}

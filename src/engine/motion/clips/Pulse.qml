import QtQuick

// Swells and settles again.
Track {
    to: 1.08
    keys: ({ scale: [1, to, 1] })
    duration: 0.8
    ease: Easing.InOutSine
}

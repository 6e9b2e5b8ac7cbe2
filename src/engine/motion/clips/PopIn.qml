import QtQuick

// Fades in while growing, a little past its size.
Track {
    from: 0.6
    keys: ({ opacity: [0, 1], scale: [from, 1] })
    ease: Easing.OutBack
}

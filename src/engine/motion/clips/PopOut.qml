import QtQuick

// Fades out while shrinking.
Track {
    to: 0.6
    keys: ({ opacity: [null, 0], scale: [null, to] })
    duration: 0.2
    ease: Easing.InBack
}

import QtQuick

// Fades out while leaving for an offset: downwards unless told otherwise.
Track {
    property real dx: 0
    property real dy: dx === 0 ? 120 : 0

    keys: ({ opacity: [null, 0], dx: [null, dx], dy: [null, dy] })
    duration: 0.2
    ease: Easing.InCubic
}

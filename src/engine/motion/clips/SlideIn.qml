import QtQuick

// Fades in while arriving from an offset: from below unless told otherwise.
Track {
    property real dx: 0
    property real dy: dx === 0 ? 120 : 0

    keys: ({ opacity: [0, 1], dx: [dx, 0], dy: [dy, 0] })
}

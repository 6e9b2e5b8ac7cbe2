import QtQuick

// From however it looks to invisible.
Track {
    keys: ({ opacity: [null, 0] })
    duration: 0.2
}

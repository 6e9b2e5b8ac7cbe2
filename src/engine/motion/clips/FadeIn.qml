import QtQuick

// From invisible to opaque.
Track {
    keys: ({ opacity: [0, 1] })
}

import QtQuick

// Lies above every layer while the UI manager is busy.
Blocker {
    signal tapped

    z: 1e9
    visible: false
    onPressed: tapped()
}

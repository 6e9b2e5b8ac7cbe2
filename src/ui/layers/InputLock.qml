import QtQuick

// Lies above every layer while the UI manager is busy.
TouchShield {
    signal tapped

    z: Number.MAX_SAFE_INTEGER
    visible: false
    onPressed: tapped()
}

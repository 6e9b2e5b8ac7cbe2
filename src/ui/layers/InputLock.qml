import QtQuick
import Plinkary

// Lies above every layer while the UI manager is busy.
Blocker {
    signal tapped

    z: Number.MAX_SAFE_INTEGER
    visible: false
    onPressed: tapped()
}

import QtQuick
import Plinkary.Native

// Takes taps and holds and draws nothing. Every tappable control is one.
MouseArea {
    id: area

    // Off, it still stops taps from reaching what lies beneath; `enabled: false` lets them through.
    property bool interactable: true
    // Handed to the game with every tap, to choose the click sound.
    property string sound
    property real holdSeconds: 0.6

    readonly property string widget: "TapArea"
    readonly property bool down: containsPress && press.isLive

    signal tapped
    signal held

    Accessible.role: Accessible.Button
    Accessible.onPressAction: press.tap()

    onPressed: mouse => {
        press.origin = mapToItem(null, mouse.x, mouse.y)
        press.isLive = Kit.isInteractable(area)
    }
    onPositionChanged: mouse => {
        const at = mapToItem(null, mouse.x, mouse.y)
        if (Math.hypot(at.x - press.origin.x, at.y - press.origin.y) > press.slop * Kit.windowScale)
            press.isLive = false
    }
    onReleased: {
        if (press.isLive && containsMouse)
            press.tap()
    }

    QtObject {
        id: press

        // A finger that travels further than this is swiping.
        readonly property real slop: 60
        property point origin
        property bool isLive: false

        function tap() {
            if (!Kit.isInteractable(area))
                return
            Kit.reportTap(area)
            area.tapped()
        }
    }

    Timer {
        interval: area.holdSeconds * 1000
        running: area.down
        onTriggered: area.held()
    }
}

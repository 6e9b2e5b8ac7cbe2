import QtQuick
import QtQuick.Layouts
import Plinkary.Native

// Picks a value between `from` and `to` by dragging.
MouseArea {
    id: slider

    property real value: 0
    property real from: 0
    property real to: 1
    property real step: 0
    property bool interactable: true
    property color fillColor: Theme.brand

    readonly property string widget: "Slider"
    readonly property real share: to === from ? 0 : Math.max(0, Math.min(1, (value - from) / (to - from)))

    signal moved

    function moveTo(x) {
        if (!Kit.isInteractable(slider))
            return
        const offset = Math.max(0, Math.min(1, (x - knob.width / 2) / (width - knob.width))) * (to - from)
        const picked = from + (step > 0 ? Math.round(offset / step) * step : offset)
        if (picked !== value) {
            value = picked
            moved()
        }
    }

    implicitWidth: 480
    implicitHeight: Theme.touch
    preventStealing: true
    Layout.fillWidth: true
    Accessible.role: Accessible.Slider

    onPressed: mouse => moveTo(mouse.x)
    onPositionChanged: mouse => moveTo(mouse.x)

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        height: 24
        radius: 12
        color: Theme.line

        Rectangle { width: knob.x + knob.width / 2; height: 24; radius: 12; color: knob.border.color }
    }

    Rectangle {
        id: knob

        anchors.verticalCenter: parent.verticalCenter
        x: slider.share * (slider.width - width)
        width: 76
        height: 76
        radius: 38
        border.color: slider.interactable ? slider.fillColor : Theme.inkSoft
        border.width: 12
    }
}

import QtQuick

// The ground of a screen: a flat colour with a few faint letter tiles drifting off its corners.
Rectangle {
    id: backdrop

    property bool decorated: true

    anchors.fill: parent
    color: Theme.paper
    clip: decorated

    Repeater {
        model: !backdrop.decorated ? [] : [
            { x: 0.97, y: 0.02, size: 420, turn: 18, tint: Theme.gold },
            { x: -0.05, y: 0.36, size: 260, turn: -14, tint: Theme.sky },
            { x: 1.04, y: 0.68, size: 280, turn: 28, tint: Theme.coral },
            { x: 0.06, y: 1.0, size: 460, turn: -22, tint: Theme.brand }
        ]

        Rectangle {
            required property var modelData

            x: modelData.x * backdrop.width - width / 2
            y: modelData.y * backdrop.height - height / 2
            width: modelData.size
            height: width
            radius: width * 0.28
            rotation: modelData.turn
            antialiasing: true
            color: backdrop.color.hslLightness > 0.8 ? Theme.faded(modelData.tint, modelData.tint.hslLightness > 0.6 ? 0.13 : 0.06) : "#12FFFFFF"
        }
    }
}

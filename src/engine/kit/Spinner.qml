import QtQuick

// Three hopping tiles that say "wait a moment".
Item {
    id: spinner

    property real size: 180

    implicitWidth: size
    implicitHeight: size / 2
    Accessible.role: Accessible.Animation

    Repeater {
        model: [Theme.sky, Theme.gold, Theme.coral]

        Rectangle {
            required property int index
            required property var modelData
            property real phase: 0

            x: index * spinner.width * 0.37
            y: (spinner.height - height) * (1 - Math.max(0, Math.sin(phase - index * 0.8)))
            width: spinner.width * 0.26
            height: width
            radius: width * 0.32
            color: modelData

            NumberAnimation on phase {
                running: spinner.visible
                from: 0
                to: 2 * Math.PI
                duration: 1000
                loops: Animation.Infinite
            }
        }
    }
}

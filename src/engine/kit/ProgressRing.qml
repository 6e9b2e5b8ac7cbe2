import QtQuick
import QtQuick.Shapes

// A ring filled clockwise to `value`, from 0 to 1. Children go inside it.
Item {
    id: ring

    property real value: 0
    property real size: 200
    property real thickness: size / 10
    property color color: Theme.well
    property color fillColor: Theme.brand

    implicitWidth: size
    implicitHeight: size
    Accessible.role: Accessible.ProgressBar

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: "transparent"
        border.color: ring.color
        border.width: ring.thickness
    }

    Shape {
        anchors.fill: parent
        visible: ring.value > 0

        ShapePath {
            fillColor: "transparent"
            strokeColor: ring.fillColor
            strokeWidth: ring.thickness
            capStyle: ShapePath.RoundCap

            PathAngleArc {
                centerX: ring.width / 2
                centerY: ring.height / 2
                radiusX: (ring.width - ring.thickness) / 2
                radiusY: (ring.height - ring.thickness) / 2
                startAngle: -90
                sweepAngle: 360 * Math.min(ring.value, 1)
            }
        }
    }
}

import QtQuick

// A cube with a letter on each face, drawn in parallel projection so that every renderer can show it.
Item {
    id: die

    // Front, right, back, left, top, bottom.
    property var faces: ["A", "B", "C", "D", "E", "F"]
    property real angleX: 0
    property real angleY: 0
    property real angleZ: 0
    // Further degrees end over end, for a throw.
    property real tumble: 0
    property real size: 400

    readonly property real edge: size * 0.74
    readonly property matrix4x4 orientation: turn(-14, -18, 0).times(turn(tumble, tumble / 2, 0)).times(turn(angleX, angleY, angleZ))

    function turn(x, y, z) {
        const matrix = Qt.matrix4x4()
        matrix.rotate(z, Qt.vector3d(0, 0, 1))
        matrix.rotate(y, Qt.vector3d(0, 1, 0))
        matrix.rotate(x, Qt.vector3d(1, 0, 0))
        return matrix
    }

    implicitWidth: size
    implicitHeight: size

    Repeater {
        model: [[0, 0], [0, 90], [0, 180], [0, 270], [90, 0], [-90, 0]]

        Rectangle {
            id: face

            required property int index
            required property var modelData
            // Its columns are the face's right, down and outward directions.
            readonly property matrix4x4 axes: die.orientation.times(die.turn(modelData[0], modelData[1], 0))
            readonly property real shade: Math.max(1, 0.9 + 0.42 * (1 - axes.m33) + 0.2 * axes.m23)

            width: die.edge
            height: die.edge
            visible: axes.m33 > 0.01
            color: Qt.darker(Theme.gold, shade)
            antialiasing: true
            transform: Matrix4x4 {
                matrix: Qt.matrix4x4(
                    face.axes.m11, face.axes.m12, 0, (die.width + die.edge * (face.axes.m13 - face.axes.m11 - face.axes.m12)) / 2,
                    face.axes.m21, face.axes.m22, 0, (die.height + die.edge * (face.axes.m23 - face.axes.m21 - face.axes.m22)) / 2,
                    0, 0, 1, 0,
                    0, 0, 0, 1)
            }

            Rectangle {
                anchors.fill: parent
                anchors.margins: die.edge * 0.06
                radius: die.edge * 0.16
                color: Qt.darker(Theme.card, face.shade)
                antialiasing: true
            }
            Label {
                anchors.fill: parent
                text: die.faces[face.index]
                style: "display"
                size: die.edge * 0.66
                color: Theme.brand
                centered: true
            }
        }
    }
}

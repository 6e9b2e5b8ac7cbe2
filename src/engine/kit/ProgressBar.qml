import QtQuick
import QtQuick.Layouts

// A bar filled to `value`, from 0 to 1, with an optional text on it.
Rectangle {
    id: bar

    property real value: 0
    property color fillColor: Theme.brand
    property string text

    implicitWidth: 480
    implicitHeight: text !== "" ? 56 : 32
    radius: height / 2
    color: Theme.well
    Layout.fillWidth: true
    Accessible.role: Accessible.ProgressBar

    Rectangle {
        id: filled

        width: bar.height + (bar.width - bar.height) * Math.min(bar.value, 1)
        height: bar.height
        visible: bar.value > 0
        radius: bar.radius
        color: bar.fillColor

        Rectangle {
            x: parent.height * 0.4
            y: parent.height * 0.16
            width: parent.width - 2 * x
            height: parent.height * 0.18
            visible: bar.text === ""
            radius: height / 2
            color: "#4DFFFFFF"
        }
    }

    // The text sits wholly on the track or wholly on the fill, whichever is longer, so that it always reads. Most bars
    // have none, and a label costs more than the rest of the bar, so it is made only for a text.
    Loader {
        id: caption

        readonly property bool isOnFill: filled.visible && filled.width >= bar.width - filled.width

        x: isOnFill ? 0 : filled.width
        width: isOnFill ? filled.width : bar.width - filled.width
        height: bar.height
        active: bar.text !== ""
        sourceComponent: Label {
            text: bar.text
            style: "number"
            size: Math.max(Theme.captionSize, bar.height * 0.6)
            color: Theme.textOn(caption.isOnFill ? bar.fillColor : bar.color)
            centered: true
        }
    }
}

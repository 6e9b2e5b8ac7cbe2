import QtQuick
import QtQuick.Layouts

// One statistic. Its handler fills one of three holders: a picture with a line, a number, or a gauge.
TapArea {
    id: block

    property string key
    property color tint: Theme.brandSoft

    implicitWidth: 300
    implicitHeight: 330
    Layout.fillWidth: true
    Layout.preferredWidth: 300
    Accessible.name: caption.displayText

    Rectangle {
        anchors.fill: parent
        radius: Theme.smallRadius
        color: block.tint
        scale: block.down && block.interactable ? 0.96 : 1

        Behavior on scale { NumberAnimation { duration: Theme.quick } }
    }
    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 20
        spacing: 8

        // Room for two lines in every block, so that the figures of one row stay level when a caption wraps.
        Label { id: caption; key: block.key; style: "caption"; color: Theme.inkSoft; centered: true; Layout.fillWidth: true; Layout.preferredHeight: 2 * Math.ceil(1.25 * Theme.captionSize) }
        // The holder that the block's handler asks for is made in here: the other two never are.
        Item {
            objectName: "holder"
            Layout.fillWidth: true
            Layout.fillHeight: true
        }
    }
}

import QtQuick
import QtQuick.Layouts

Item {
    id: header

    property color headerColor: Theme.brand
    property color backgroundColor: Theme.line

    implicitWidth: 1080 - 2 * Theme.margin
    implicitHeight: 104

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 8
        spacing: 20

        Rectangle { implicitWidth: 32; implicitHeight: 32; radius: 10; rotation: 12; color: header.headerColor }
        Label { objectName: "heading"; Layout.maximumWidth: 800; style: "heading"; size: 44; wrap: false }
        Rectangle { objectName: "line"; Layout.fillWidth: true; implicitHeight: 6; radius: 3; color: header.backgroundColor }
    }
}

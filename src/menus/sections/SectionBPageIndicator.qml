import QtQuick

Rectangle {
    id: dot

    property bool shown: false

    implicitWidth: 32
    implicitHeight: 32
    radius: 16
    color: shown ? Theme.brand : Theme.line

    Rectangle { anchors.fill: parent; anchors.margins: 10; visible: dot.shown; radius: 6; color: Theme.card }
}

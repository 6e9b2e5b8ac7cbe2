import QtQuick

// Keeps presses and the wheel from whatever lies beneath. The keyboard focus stays where it is.
MouseArea {
    anchors.fill: parent
    acceptedButtons: Qt.AllButtons
    onWheel: wheel => wheel.accepted = true
}

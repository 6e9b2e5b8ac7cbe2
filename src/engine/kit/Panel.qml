import QtQuick
import QtQuick.Layouts

// A raised, rounded surface whose children place themselves.
Rectangle {
    id: panel

    property bool raised: true

    radius: Theme.radius
    color: Theme.card
    Layout.fillWidth: Theme.isColumn(parent)

    Rectangle {
        y: 8
        z: -1
        width: parent.width
        height: parent.height
        visible: panel.raised && panel.color.a === 1
        radius: panel.radius
        color: Theme.lipOf(panel.color)
    }
}

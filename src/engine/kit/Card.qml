import QtQuick
import QtQuick.Layouts

// A panel that stacks its children in a column and is as tall as they need.
Panel {
    id: card

    property real padding: 40
    property alias spacing: column.spacing
    default property alias content: column.data

    implicitWidth: column.implicitWidth + 2 * padding
    implicitHeight: column.implicitHeight + 2 * padding

    ColumnLayout {
        id: column

        anchors.fill: parent
        anchors.margins: card.padding
        spacing: Theme.gap
    }
}

import QtQuick
import QtQuick.Layouts

// A hairline between the parts of a card.
Rectangle {
    implicitHeight: 3
    color: Theme.line
    Layout.fillWidth: true
}

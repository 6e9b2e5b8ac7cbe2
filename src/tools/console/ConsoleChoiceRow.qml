import QtQuick
import QtQuick.Layouts

// A variable chosen from a list. A value that the list does not offer shows beside the name until one is picked.
Card {
    Layout.fillWidth: true
    padding: Theme.gap
    spacing: Theme.smallGap

    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.smallGap

        Label { objectName: "variableName"; style: "strong"; Layout.fillWidth: true }
        Label { objectName: "variableCurrent"; visible: text !== ""; style: "number"; color: Theme.brand }
    }
    Dropdown { objectName: "variableChoice"; Layout.fillWidth: true }
}

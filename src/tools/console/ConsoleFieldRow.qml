import QtQuick
import QtQuick.Layouts

// A variable that the tester types: its name above, the value below, a line for a refused value.
Card {
    Layout.fillWidth: true
    padding: Theme.gap
    spacing: Theme.smallGap

    Label { objectName: "variableName"; style: "strong"; Layout.fillWidth: true }
    TextField { objectName: "variableValue"; Layout.fillWidth: true }
    Label { objectName: "variableError"; visible: false; key: "Console.bad_value"; style: "caption"; color: Theme.danger }
}

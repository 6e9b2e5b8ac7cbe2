import QtQuick
import QtQuick.Layouts
import Plinkary

Card {
    Layout.fillWidth: true
    padding: Theme.gap
    spacing: Theme.smallGap

    Label { objectName: "variableName"; style: "strong"; Layout.fillWidth: true }
    Dropdown { objectName: "variableChoice"; Layout.fillWidth: true }
}

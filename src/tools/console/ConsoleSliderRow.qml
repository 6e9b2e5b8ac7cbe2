import QtQuick
import QtQuick.Layouts

// A number kept within a range: its name and value above, dragged below.
Card {
    Layout.fillWidth: true
    padding: Theme.gap
    spacing: Theme.smallGap

    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.smallGap

        Label { objectName: "variableName"; style: "strong"; Layout.fillWidth: true }
        Label { objectName: "variableNumber"; style: "number"; color: Theme.brand }
    }
    Slider { objectName: "variableSlider"; Layout.fillWidth: true }
}

import QtQuick
import QtQuick.Layouts

Card {
    Layout.fillWidth: true
    padding: Theme.gap

    Toggle { objectName: "variableSwitch"; Layout.fillWidth: true }
}

import QtQuick
import QtQuick.Layouts
import Plinkary

Card {
    Layout.fillWidth: true
    padding: Theme.gap

    Toggle { objectName: "variableSwitch"; Layout.fillWidth: true }
}

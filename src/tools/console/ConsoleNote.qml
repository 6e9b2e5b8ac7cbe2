import QtQuick
import QtQuick.Layouts

Label { objectName: "consoleNote"; Layout.fillWidth: true; style: "caption" }

import QtQuick
import QtQuick.Layouts
import Plinkary

Label { objectName: "consoleNote"; Layout.fillWidth: true; style: "caption" }

import QtQuick
import QtQuick.Layouts
import Plinkary

Button { objectName: "consoleAction"; Layout.fillWidth: true; style: "soft" }

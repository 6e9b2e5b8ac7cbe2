import QtQuick
import QtQuick.Layouts

Button { objectName: "consoleAction"; Layout.fillWidth: true; style: "soft" }

import QtQuick

DialogFrame {
    showClose: true
    buttons: Button { objectName: "submit"; key: "Common.ok" }

    TextField { objectName: "input" }
}

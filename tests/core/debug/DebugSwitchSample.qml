import QtQuick
import Plinkary

Column {
    Toggle {
        objectName: "switch"
    }
    Label {
        property bool activeInDebugMode: true
        property bool activeInPretendProductionMode: false

        objectName: "cheats"
        text: "Cheats"
    }
}

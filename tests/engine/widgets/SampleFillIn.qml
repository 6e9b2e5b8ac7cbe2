import QtQuick
import Plinkary

ScreenFrame {
    title: "Later"
    footer: Button { objectName: "play"; text: "Play" }

    FillIn {
        objectName: "later"
        sourceComponent: Column {
            Repeater {
                model: 60

                Label {
                    required property int index

                    text: "Row " + index
                }
            }
        }
    }
}

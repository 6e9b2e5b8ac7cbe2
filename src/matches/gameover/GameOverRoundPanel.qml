import QtQuick
import QtQuick.Layouts

Panel {
    id: line

    property bool leftWon: false
    property bool rightWon: false

    objectName: "roundLine"
    implicitHeight: 128
    radius: 36
    raised: false

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 22
        anchors.rightMargin: 22
        spacing: 20

        Pill { objectName: "leftScore"; Layout.preferredWidth: 140; size: 46; color: line.leftWon ? Theme.success : Theme.well }
        ColumnLayout {
            spacing: 0

            Label { objectName: "lineRound"; style: "caption"; centered: true }
            Label { objectName: "lineCategory"; Layout.preferredHeight: 64; style: "strong"; size: 40; centered: true }
        }
        Pill { objectName: "rightScore"; Layout.preferredWidth: 140; size: 46; color: line.rightWon ? Theme.success : Theme.well }
    }
    Animations {
        pose: "appear"

        Clip { name: "init"; FadeOut { duration: 0 } }
        Clip { name: "appear"; SlideIn { dy: 60 } }
        Clip { name: "disappear"; SlideOut { dy: 60 } }
    }
}

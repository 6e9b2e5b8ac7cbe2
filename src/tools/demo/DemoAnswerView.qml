import QtQuick
import QtQuick.Layouts

Item {
    implicitHeight: 120
    Layout.fillWidth: true
    Accessible.name: title.text

    Panel { objectName: "answerBackground"; anchors.fill: parent }
    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 32
        anchors.rightMargin: 32

        Label { id: title; objectName: "answerTitle"; Layout.fillWidth: true; style: "strong"; wrap: false }
        Pill { objectName: "answerState"; color: Theme.card }
    }
}

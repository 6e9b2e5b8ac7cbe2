import QtQuick
import QtQuick.Layouts

Panel {
    Layout.fillWidth: true
    implicitHeight: text.implicitHeight + 56
    color: Theme.skySoft

    Label { id: text; objectName: "mainText"; anchors.fill: parent; anchors.margins: 28; markup: true }
}

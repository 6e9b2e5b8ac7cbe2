import QtQuick

Item {
    property string currencyId
    property alias picture: icon.source
    property alias text: amount.text
    property alias pictureAside: icon.aside

    implicitWidth: 320
    implicitHeight: 96

    Panel {
        objectName: "background"
        anchors.fill: parent
        radius: height / 2

        Rectangle {
            objectName: "outline"
            anchors.fill: parent
            anchors.margins: -8
            opacity: 0
            radius: height / 2
            color: "transparent"
            border.color: Theme.gold
            border.width: 10
        }
    }
    Picture { id: icon; objectName: "currencyIcon"; x: 10; y: 10; source: "items/coin"; size: parent.height - 20 }
    Label {
        id: amount
        objectName: "currencyAmount"
        anchors.fill: parent
        anchors.leftMargin: parent.height
        anchors.rightMargin: 32
        style: "number"
        size: 46
        horizontalAlignment: Text.AlignRight
    }
}

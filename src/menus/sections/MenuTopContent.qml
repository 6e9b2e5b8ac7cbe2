import QtQuick
import QtQuick.Layouts

// A top bar with the win bonus and both counters.
Rectangle {
    id: top

    implicitWidth: 1080
    implicitHeight: 160
    color: Theme.brand

    RowLayout {
        x: Theme.margin
        width: top.width - 2 * x
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.smallGap

        BonusWinButton { objectName: "bonusWin"; Layout.fillWidth: true }
        Picture { source: "items/coin"; size: 72 }
        Label { objectName: "coinAmount"; text: "–"; style: "number"; size: 40; color: Theme.card; implicitWidth: 130 }
        Picture { source: "items/star"; size: 72 }
        Label { objectName: "starAmount"; text: "–"; style: "number"; size: 40; color: Theme.card; implicitWidth: 100 }
    }
}

import QtQuick
import QtQuick.Layouts
import Plinkary

// The coin and star counters; each opens the screen where more can be had.
Item {
    id: bankRoll

    property string coinBankroll: "Game.StoreScreen"
    property string starBankroll: "Game.StoreScreen"

    anchors.fill: parent

    RowLayout {
        id: counters
        x: Theme.margin
        y: Theme.safeTop + 24
        width: bankRoll.width - 2 * x
        spacing: Theme.smallGap

        TapArea {
            objectName: "openCoins"
            Layout.fillWidth: true
            implicitHeight: 96
            Accessible.name: Theme.text("MenuFrame.store")

            BankRollView { anchors.fill: parent; currencyId: "currency"; text: coinAmount.text }
            Label { id: coinAmount; objectName: "coinAmount"; visible: false; text: "0" }
        }
        TapArea {
            objectName: "openStars"
            Layout.fillWidth: true
            implicitHeight: 96
            Accessible.name: Theme.text("MenuFrame.store")

            BankRollView { anchors.fill: parent; currencyId: "star"; picture: "items/star"; text: starAmount.text }
            Label { id: starAmount; objectName: "starAmount"; visible: false; text: "0" }
        }
    }

    Animations {
        target: counters

        Clip { name: "Construct"; duration: 0.5; SlideIn { dy: -120 } }
        Clip { name: "Destruct"; FadeOut {} }
    }
}

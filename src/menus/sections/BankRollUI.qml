import QtQuick
import QtQuick.Layouts

// The coin and star counters in the menu's head; each opens the screen where more can be had.
Item {
    id: bankRoll

    property string coinBankroll: "Game.StoreScreen"
    property string starBankroll: "Game.StoreScreen"

    anchors.fill: parent

    RowLayout {
        id: counters
        x: Theme.margin
        y: Theme.safeTop + Theme.menuBankRollTop
        // Leaves the head's store button its place at the right.
        width: bankRoll.width - 2 * Theme.margin - Theme.touch - Theme.smallGap
        spacing: Theme.smallGap

        TapArea {
            objectName: "openCoins"
            Layout.fillWidth: true
            Layout.preferredWidth: 280
            implicitHeight: Theme.touch
            Accessible.name: Theme.text("MenuFrame.store")

            BankRollView { width: parent.width; height: 96; y: 12; currencyId: "currency"; text: coinAmount.text }
            Label { id: coinAmount; objectName: "coinAmount"; visible: false; text: "0" }
        }
        TapArea {
            objectName: "openStars"
            Layout.fillWidth: true
            Layout.preferredWidth: 220
            implicitHeight: Theme.touch
            Accessible.name: Theme.text("MenuFrame.store")

            BankRollView { width: parent.width; height: 96; y: 12; currencyId: "star"; picture: "items/star"; text: starAmount.text }
            Label { id: starAmount; objectName: "starAmount"; visible: false; text: "0" }
        }
    }

    Animations {
        target: counters

        Clip { name: "Construct"; duration: 0.5; FadeIn {} }
        Clip { name: "Destruct"; FadeOut {} }
    }
}

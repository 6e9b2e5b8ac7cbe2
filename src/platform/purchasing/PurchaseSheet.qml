import QtQuick
import QtQuick.Layouts

// The stand-in store's payment sheet: it lies above everything, as the phone's own would.
DialogFrame {
    z: 2e9
    dimmed: true
    showClose: true
    picture: "icons/store"
    accent: Theme.skySoft
    titleKey: "PurchaseSheet.title"

    Label { objectName: "purchaseTitle"; style: "heading"; centered: true }
    Label { objectName: "purchasePrice"; style: "number"; size: 96; color: Theme.brand; centered: true }
    Card {
        color: Theme.goldSoft
        spacing: Theme.smallGap

        Label { key: "PurchaseSheet.no_money"; style: "strong"; centered: true }
        Label { key: "PurchaseSheet.no_money_detail"; style: "caption"; color: Theme.inkSoft; centered: true }
    }

    buttons: [
        Button { objectName: "payPurchase"; style: "success"; icon: "check"; key: "PurchaseSheet.pay" },
        Button { objectName: "declinePurchase"; style: "soft"; icon: "ban"; key: "PurchaseSheet.decline" }
    ]
}

import QtQuick
import QtQuick.Layouts

// The offer of the day: its bundle, what it costs, and one button to take it.
DialogFrame {
    picture: "store/starter_offer"
    accent: Theme.goldSoft
    showClose: true
    buttons: Button { objectName: "buy"; style: "gold"; sound: "Play" }

    Label { objectName: "title"; style: "heading"; centered: true }
    Item {
        objectName: "discountBadge"
        Layout.alignment: Qt.AlignHCenter
        implicitWidth: discountPill.implicitWidth
        implicitHeight: discountPill.implicitHeight

        Pill { id: discountPill; objectName: "discount"; icon: "star"; color: Theme.coral; size: 40 }
    }
    Panel {
        Layout.fillWidth: true
        implicitHeight: 380
        color: Theme.skySoft

        RowLayout {
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width - 24)
            spacing: 12

            OneTimeOfferItem { objectName: "offerItem" }
            Label { id: plus; objectName: "plus"; text: "+"; style: "title"; size: 72; color: Theme.brand }
            OneTimeOfferItem { objectName: "offerItem" }
            // Every further item gets its own sign.
            Label { visible: plus.visible && third.visible; text: "+"; style: "title"; size: 72; color: Theme.brand }
            OneTimeOfferItem { id: third; objectName: "offerItem" }
        }
    }
    Label { objectName: "info"; style: "caption"; centered: true; color: Theme.inkSoft }
}

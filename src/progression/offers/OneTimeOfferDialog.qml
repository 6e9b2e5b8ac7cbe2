import QtQuick
import QtQuick.Layouts
import Plinkary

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
            spacing: 12

            OneTimeOfferItem { objectName: "offerItem" }
            Label { objectName: "plus"; text: "+"; style: "title"; size: 72; color: Theme.brand }
            OneTimeOfferItem { objectName: "offerItem" }
            OneTimeOfferItem { objectName: "offerItem" }
        }
    }
    Label { objectName: "info"; style: "caption"; centered: true; color: Theme.inkSoft }
}

import QtQuick
import QtQuick.Layouts

DialogFrame {
    titleKey: "RateMe.rate_header"
    picture: "scenes/rating"
    accent: Theme.goldSoft
    buttons: ColumnLayout {
        spacing: 20

        Button { objectName: "rate"; key: "RateMe.rate_yes"; icon: "star"; style: "gold" }
        Button { objectName: "later"; key: "RateMe.rate_maybe"; style: "secondary" }
        Button { objectName: "noThanks"; key: "RateMe.rate_no"; style: "quiet" }
    }

    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        spacing: 12

        Repeater {
            model: 5
            Picture { source: "items/star"; size: 84 }
        }
    }
    Label { key: "RateMe.rate_body"; centered: true; color: Theme.inkSoft }
}

import QtQuick
import QtQuick.Layouts

DialogFrame {
    titleKey: "RateMe.enjoy_header"
    picture: "scenes/rating"
    accent: Theme.goldSoft
    showClose: true
    buttons: ColumnLayout {
        spacing: 20

        Button { objectName: "like"; key: "RateMe.enjoy_like"; icon: "heart"; style: "gold" }
        Button { objectName: "dislike"; key: "RateMe.enjoy_dislike"; style: "secondary" }
    }

    Label { key: "RateMe.enjoy_body"; centered: true; color: Theme.inkSoft }
}

import QtQuick
import QtQuick.Layouts

ScreenFrame {
    id: ad

    property bool rewarded: false
    property real length: 1
    property real watched: 0

    readonly property bool finished: watched >= length

    // Above the lock that holds touches off the game during its transitions.
    z: 2e9
    showBack: false
    color: Theme.brandDeep

    footer: [
        Label {
            visible: ad.rewarded
            key: ad.finished ? "PlaceholderAd.earned" : "PlaceholderAd.keep_watching"
            style: "strong"
            color: Theme.card
            centered: true
        },
        Button { objectName: "skipAd"; visible: !ad.finished; style: "soft"; icon: "skip"; key: ad.rewarded ? "PlaceholderAd.skip_reward" : "PlaceholderAd.skip" },
        Button { objectName: "closeAd"; visible: ad.finished; style: "gold"; key: ad.rewarded ? "PlaceholderAd.collect" : "PlaceholderAd.resume" }
    ]

    RowLayout {
        Layout.fillHeight: false

        Pill { key: "PlaceholderAd.tag"; color: Theme.gold; size: 40 }
        Item { Layout.fillWidth: true }
        ProgressRing {
            size: 120
            value: ad.watched / ad.length
            color: Theme.faded(Theme.card, 0.2)
            fillColor: Theme.gold

            Label { anchors.centerIn: parent; visible: !ad.finished; text: Math.ceil(ad.length - ad.watched); style: "heading"; color: Theme.card }
            Icon { anchors.centerIn: parent; visible: ad.finished; name: "check"; size: 56; color: Theme.card }
        }
    }

    TapArea {
        objectName: "adPoster"
        Layout.fillWidth: true
        Layout.fillHeight: true
        Accessible.name: Theme.text("PlaceholderAd.headline")

        ColumnLayout {
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.margin
            spacing: Theme.gap

            Rectangle {
                Layout.alignment: Qt.AlignHCenter
                Layout.bottomMargin: Theme.margin
                implicitWidth: 560
                implicitHeight: 560
                radius: 280
                color: Theme.goldSoft

                Picture { anchors.centerIn: parent; source: "🍋"; size: 340; rotation: 10 * Math.sin(ad.watched * Math.PI) }
            }
            Label { key: "PlaceholderAd.headline"; style: "title"; color: Theme.card; centered: true }
            Label { key: "PlaceholderAd.body"; color: Theme.brandSoft; centered: true }
        }
    }
}

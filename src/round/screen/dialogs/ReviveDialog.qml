import QtQuick
import QtQuick.Layouts

DialogFrame {
    id: dialog

    property bool byAd: false

    picture: "items/revive"
    accent: Theme.coralSoft
    titleKey: "Revive.Header"
    buttons: [
        Button {
            objectName: "revive"
            visible: !dialog.byAd
            style: "gold"
            picture: "items/revive"
            key: "Revive.Powerup_Button"
            pulse: true

            Pill {
                objectName: "amount"
                anchors.right: parent.right
                anchors.rightMargin: 32
                anchors.verticalCenter: parent.verticalCenter
                color: Theme.card
            }
        },
        Button { objectName: "watchAd"; visible: dialog.byAd; style: "gold"; icon: "video"; key: "Revive.Watch_Ads_Button"; pulse: true },
        Button { objectName: "cancel"; style: "quiet"; key: "Revive.Cancel_Button" }
    ]

    ProgressRing {
        objectName: "remainTimeRing"
        Layout.alignment: Qt.AlignHCenter
        size: 280
        fillColor: Theme.danger

        Label { objectName: "remainTime"; anchors.centerIn: parent; style: "display" }
    }
    Label { key: dialog.byAd ? "Revive.Watch_Ads" : "Revive.Powerup"; color: Theme.inkSoft; centered: true }
}

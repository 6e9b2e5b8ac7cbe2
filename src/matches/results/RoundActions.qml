import QtQuick
import QtQuick.Layouts

// One of these shows at a time, so each is made only when it first shows (`ChildOnUse`).
ColumnLayout {
    Layout.fillHeight: false

    Loader {
        objectName: "playLoader"
        Layout.fillWidth: true
        active: false
        sourceComponent: Button {
            objectName: "playRound"
            key: "result.button_play"
            icon: "play"
            sound: "Play"
            pulse: true

            property var behaviours: ["GameEventTrackingButton"]
            property string eventId: "Button/Play_Round"
        }
    }
    Loader {
        objectName: "rateLoader"
        Layout.fillWidth: true
        Layout.preferredHeight: 152
        active: false
        sourceComponent: RowLayout {
            objectName: "funBoringButtons"
            spacing: 20

            Label { Layout.fillWidth: true; Layout.preferredWidth: 280; key: "MatchScreens.rate_category"; style: "strong"; size: 38 }
            Button { objectName: "boring"; key: "result.button_boring"; picture: "🥱"; style: "secondary"; small: true }
            Button { objectName: "fun"; key: "result.button_fun"; picture: "😄"; style: "gold"; small: true }
        }
    }
    Loader {
        objectName: "returnMenuLoader"
        Layout.fillWidth: true
        active: false
        sourceComponent: Button { objectName: "returnMenu"; key: "result.button_return_menu"; icon: "home" }
    }
    Loader {
        objectName: "waitOpponentLoader"
        Layout.fillWidth: true
        active: false
        sourceComponent: Button { objectName: "waitOpponent"; key: "result.button_wait_opponent"; icon: "clock"; style: "soft" }
    }
    Loader {
        objectName: "continueLoader"
        Layout.fillWidth: true
        active: false
        sourceComponent: Button { objectName: "continueRound" }
    }
}

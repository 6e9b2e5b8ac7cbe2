import QtQuick
import QtQuick.Layouts

// One of these shows at a time.
ColumnLayout {
    Layout.fillHeight: false

    Button {
        objectName: "playRound"
        key: "result.button_play"
        icon: "play"
        sound: "Play"
        pulse: true

        property var behaviours: ["GameEventTrackingButton"]
        property string eventId: "Button/Play_Round"
    }
    RowLayout {
        objectName: "funBoringButtons"
        Layout.preferredHeight: 152
        spacing: 20

        Label { Layout.fillWidth: true; Layout.preferredWidth: 280; key: "MatchScreens.rate_category"; style: "strong"; size: 38 }
        Button { objectName: "boring"; key: "result.button_boring"; picture: "🥱"; style: "secondary"; small: true }
        Button { objectName: "fun"; key: "result.button_fun"; picture: "😄"; style: "gold"; small: true }
    }
    Button { objectName: "returnMenu"; key: "result.button_return_menu"; icon: "home" }
    Button { objectName: "waitOpponent"; key: "result.button_wait_opponent"; icon: "clock"; style: "soft" }
    Button { objectName: "continueRound" }
}

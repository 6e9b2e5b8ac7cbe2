import QtQuick

// Coins for an ad: an invitation with the reward, then a bar that counts down until the next one.
TapArea {
    id: free

    // A designer's switch: the button takes taps in every state.
    property bool forceButtonInteractive: false
    property bool available: false
    property string rewardText
    property string rewardPicture: "items/coin"

    implicitWidth: 440
    implicitHeight: 112
    Accessible.name: Theme.text("Menu.free_coins")

    Panel {
        id: face
        anchors.fill: parent
        radius: height / 2
        color: free.available ? Theme.sky : "#675CEA"
        scale: free.down ? 0.96 : 1

        IconTile {
            id: tv
            x: 14
            anchors.verticalCenter: parent.verticalCenter
            icon: "video"
            size: 84
            round: true
            color: free.available ? Theme.card : Theme.brandDeep
            iconColor: free.available ? Theme.sky : Theme.card
        }
        // The text has the whole width over the bar and the reward, so that it needs no shrinking.
        Label {
            anchors.left: tv.right
            anchors.leftMargin: 14
            anchors.right: parent.right
            anchors.rightMargin: 24
            y: 6
            height: 46
            key: free.available ? "Menu.free_coins" : "Menu.next_free_coins"
            size: Theme.captionSize
            weight: Font.Bold
            color: Theme.card
            wrap: false
        }
        ProgressBar {
            objectName: "freeCoinsTimer"
            anchors.left: tv.right
            anchors.leftMargin: 14
            anchors.right: parent.right
            anchors.rightMargin: 24
            y: 58
            height: 44
            visible: !free.available
            color: Theme.brandDeep
            fillColor: Theme.sky
            text: "00:00:00"
        }
        Pill {
            id: reward
            objectName: "freeCoinsReward"
            anchors.right: parent.right
            anchors.rightMargin: 14
            y: 56
            height: 48
            // While the bar counts down it has the whole line, so that its time reads at full size.
            visible: free.available && free.rewardText !== ""
            text: free.rewardText
            picture: free.rewardPicture
            color: Theme.card
            size: Theme.captionSize
        }
    }

    Animations {
        target: face

        Clip { name: "collecting"; FadeIn { duration: 0.2 } }
        Clip { name: "available"; PopIn { from: 0.9; duration: 0.3 } }
        Clip { name: "highlight"; Pulse {} }
    }
}

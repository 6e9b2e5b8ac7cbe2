import QtQuick

// A tab that pays coins for an ad: the reward when it can be had, else the time until it can.
TapArea {
    id: tab

    property var behaviours: ["ScaleButtonOnClick"]
    property bool available: false
    property string remainTime: "00:00:00"
    property string rewardText
    property string rewardPicture: "items/coin"

    implicitWidth: 200
    implicitHeight: 188
    Accessible.name: Theme.text("Menu.free_coins")

    Panel {
        anchors.fill: parent
        anchors.margins: 8
        anchors.bottomMargin: 20
        radius: 40
        color: tab.available ? Theme.sky : Theme.well

        IconTile {
            id: tv
            anchors.horizontalCenter: parent.horizontalCenter
            y: 10
            icon: "video"
            size: 72
            round: true
            color: tab.available ? Theme.card : Theme.line
            iconColor: tab.available ? Theme.sky : Theme.inkSoft
        }
        Pill {
            objectName: "adsTabReward"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 92
            visible: tab.available && tab.rewardText !== ""
            text: tab.rewardText
            picture: tab.rewardPicture
            color: Theme.card
            size: Theme.captionSize
        }
        Label {
            objectName: "remainTime"
            x: 8
            y: 96
            width: parent.width - 16
            height: 48
            visible: !tab.available
            text: tab.remainTime
            style: "number"
            size: Theme.captionSize
            color: Theme.inkSoft
            centered: true
        }

        SequentialAnimation on scale {
            running: tab.available && tab.interactable && tab.visible
            loops: Animation.Infinite
            alwaysRunToEnd: true
            NumberAnimation { to: 1.05; duration: 500; easing.type: Easing.InOutQuad }
            NumberAnimation { to: 1; duration: 500; easing.type: Easing.InOutQuad }
        }
    }
}

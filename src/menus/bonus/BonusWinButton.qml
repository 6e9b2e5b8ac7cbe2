import QtQuick

// Lights for the rounds won, a gold face to collect once they are all lit, then a bar that counts down.
TapArea {
    id: bonus

    property string bonusState: "collecting"
    property color collectingColor: "#675CEA"
    property color completeColor: Theme.gold
    readonly property bool isComplete: bonusState === "complete"
    readonly property bool isCooldown: bonusState === "cooldown"

    implicitWidth: 600
    implicitHeight: 112
    Accessible.name: Theme.text("WinBonus.title")

    Panel {
        objectName: "bonusBackground"
        anchors.fill: parent
        radius: height / 2
        color: bonus.isComplete ? bonus.completeColor : bonus.collectingColor

        Picture {
            id: cup
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            size: 80
            source: "items/trophy_gold"
            grey: bonus.isCooldown
            scale: bonus.down ? 0.9 : 1

            SequentialAnimation on rotation {
                running: bonus.isComplete && bonus.visible
                loops: Animation.Infinite
                alwaysRunToEnd: true
                NumberAnimation { to: 12; duration: 300; easing.type: Easing.InOutQuad }
                NumberAnimation { to: -12; duration: 600; easing.type: Easing.InOutQuad }
                NumberAnimation { to: 0; duration: 300; easing.type: Easing.InOutQuad }
                PauseAnimation { duration: 600 }
            }
        }
        Label {
            id: title
            anchors.left: cup.right
            anchors.leftMargin: 14
            anchors.right: parent.right
            anchors.rightMargin: 24
            y: 8
            height: 44
            key: bonus.isComplete ? "WinBonus.collect" : bonus.isCooldown ? "WinBonus.next" : "WinBonus.title"
            size: Theme.captionSize
            weight: Font.Bold
            color: bonus.isComplete ? Theme.ink : Theme.card
            wrap: false
        }
        Row {
            anchors.left: title.left
            y: 54
            spacing: 10
            visible: !bonus.isCooldown

            BonusWinSpot { objectName: "spot" }
            BonusWinSpot { objectName: "spot" }
            BonusWinSpot { objectName: "spot" }
            BonusWinSpot { objectName: "spot" }
            BonusWinSpot { objectName: "spot" }
        }
        ProgressBar {
            objectName: "bonusTimer"
            anchors.left: title.left
            anchors.right: parent.right
            anchors.rightMargin: 24
            y: 52
            height: 48
            visible: bonus.isCooldown
            color: Theme.brandDeep
            fillColor: Theme.gold
            text: "00:00:00"
        }
    }

    Animations {
        objectName: "spotsAnimator"
        start: "enter"

        // The lights come on one by one once the header is in.
        Clip {
            name: "enter"
            Cue { name: "HideSpots"; at: 0 }
            Cue { name: "PlayAnimationShowSpots"; at: 0.4 }
        }
        Clip {
            name: "collected"
            Cue { name: "Reset"; at: 0 }
        }
    }
}

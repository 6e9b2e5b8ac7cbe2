import QtQuick
import QtQuick.Layouts
import Plinkary

Item {
    objectName: "KOVAPortrait"
    anchors.fill: parent
    z: 190

    component Tool: Button { Layout.fillWidth: true; Layout.preferredWidth: 1; small: true; style: "secondary" }

    IconButton {
        objectName: "showAds"
        x: parent.width - width - Theme.smallGap
        y: parent.height / 3
        style: "gold"
        icon: "video"
    }

    ScreenFrame {
        objectName: "mainView"
        visible: false
        title: "Ads"
        actions: [
            IconButton { objectName: "scrollToBottom"; icon: "arrow-down" },
            IconButton { objectName: "shareLog"; icon: "share" },
            IconButton { objectName: "clearLog"; icon: "trash" }
        ]
        footer: GridLayout {
            columns: 2
            rowSpacing: Theme.smallGap
            columnSpacing: Theme.smallGap

            Toggle { objectName: "interstitialAdReady"; Layout.preferredWidth: 1; enabled: false; style: "check"; text: "Ready" }
            Tool { objectName: "showInterstitial"; style: "primary"; text: "Show interstitial" }
            Toggle { objectName: "rewardedAdReady"; Layout.preferredWidth: 1; enabled: false; style: "check"; text: "Ready" }
            Tool { objectName: "showRewarded"; style: "primary"; text: "Show rewarded" }
            Tool { objectName: "networks"; text: "Networks" }
            Tool { objectName: "info"; text: "Device info" }
            Tool { objectName: "testLine"; text: "Test line" }
            Tool { objectName: "toggleButton"; text: "Show/hide button" }
        }

        Panel {
            Layout.fillWidth: true
            Layout.fillHeight: true
            color: Theme.ink

            ScrollArea {
                objectName: "logScroll"
                anchors.fill: parent
                anchors.margins: Theme.gap

                Label { objectName: "textLog"; markup: true; size: Theme.captionSize; color: Theme.card }
            }
        }
    }

    AdToggleView { objectName: "adToggleView"; visible: false }
}

import QtQuick
import QtQuick.Layouts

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
        titleKey: "QaTools.ads_title"
        actions: [
            IconButton { objectName: "scrollToBottom"; icon: "arrow-down" },
            IconButton { objectName: "shareLog"; icon: "share" },
            IconButton { objectName: "clearLog"; icon: "trash" }
        ]
        footer: GridLayout {
            columns: 2
            rowSpacing: Theme.smallGap
            columnSpacing: Theme.smallGap

            Toggle { objectName: "interstitialAdReady"; Layout.preferredWidth: 1; enabled: false; style: "check"; key: "QaTools.ads_ready" }
            Tool { objectName: "showInterstitial"; style: "primary"; key: "QaTools.ads_show_interstitial" }
            Toggle { objectName: "rewardedAdReady"; Layout.preferredWidth: 1; enabled: false; style: "check"; key: "QaTools.ads_ready" }
            Tool { objectName: "showRewarded"; style: "primary"; key: "QaTools.ads_show_rewarded" }
            Tool { objectName: "networks"; key: "QaTools.ads_networks" }
            Tool { objectName: "info"; key: "QaTools.ads_device_info" }
            Tool { objectName: "testLine"; key: "QaTools.ads_test_line" }
            Tool { objectName: "toggleButton"; key: "QaTools.ads_toggle_button" }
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

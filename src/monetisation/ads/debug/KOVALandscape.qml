import QtQuick
import QtQuick.Layouts

// The ads overlay for a window wider than high: the log beside a column of tools, not above a grid of them.
Item {
    objectName: "KOVALandscape"
    anchors.fill: parent
    z: 190

    component Tool: Button { Layout.fillWidth: true; small: true; style: "secondary" }

    IconButton {
        objectName: "showAds"
        x: parent.width - width - Theme.smallGap
        y: parent.height / 4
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

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: Theme.smallGap

            Panel {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 2
                color: Theme.ink

                ScrollArea {
                    objectName: "logScroll"
                    anchors.fill: parent
                    anchors.margins: Theme.gap

                    Label { objectName: "textLog"; markup: true; size: Theme.captionSize; color: Theme.card }
                }
            }

            ColumnLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 1
                spacing: Theme.smallGap

                Toggle { objectName: "interstitialAdReady"; Layout.fillWidth: true; enabled: false; style: "check"; key: "QaTools.ads_ready" }
                Tool { objectName: "showInterstitial"; style: "primary"; key: "QaTools.ads_show_interstitial" }
                Toggle { objectName: "rewardedAdReady"; Layout.fillWidth: true; enabled: false; style: "check"; key: "QaTools.ads_ready" }
                Tool { objectName: "showRewarded"; style: "primary"; key: "QaTools.ads_show_rewarded" }
                Tool { objectName: "networks"; key: "QaTools.ads_networks" }
                Tool { objectName: "info"; key: "QaTools.ads_device_info" }
                Tool { objectName: "testLine"; key: "QaTools.ads_test_line" }
                Tool { objectName: "toggleButton"; key: "QaTools.ads_toggle_button" }
                Spacer {}
            }
        }
    }

    AdToggleView { objectName: "adToggleView"; visible: false }
}

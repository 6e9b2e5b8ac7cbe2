import QtQuick

DialogFrame {
    picture: "items/remove_ads"
    accent: Theme.coralSoft
    titleKey: "DisableAdsInfo.ThankYouForPlaying"
    buttons: [
        Button { objectName: "purchase"; style: "gold"; key: "DisableAdsInfo.Purchase" },
        Button { objectName: "playForFree"; style: "soft"; key: "DisableAdsInfo.PlayForFree" }
    ]

    Label { key: "DisableAdsInfo.Content"; style: "strong"; centered: true }
    Label { key: "DisableAdsInfo.SubContent"; color: Theme.inkSoft; centered: true }
}

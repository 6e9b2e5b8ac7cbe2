/*
 * Turns the library's signals into listener messages and passes the game's requests on to the
 * library. registerEnhanceEvent has to run, as Initialize makes it do, before the listeners can
 * hear anything. A rewarded ad reports along two paths: the signals inform the listeners, while
 * the handlers given to ShowRewarded answer the caller's delegate.
 */
#include "monetisation/ads/sources/EnhanceAdsManager.h"

#include "monetisation/ads/library/JAQ.h"

#include <cmath>

namespace plinkary {

void EnhanceAdsManager::registerEnhanceEvent() {
    // Clearing first drops every handler connected so far, whoever connected it, and keeps a
    // repeated registration from sending each message twice.
    const auto takeOver = [this](auto& signal, auto handler) {
        signal.Clear();
        signal.Connect(this, handler);
    };
    JAQ& library = JAQ::Get();
    takeOver(library.OnBannerLoaded, [this] { _listeners.BannerReady(""); });
    takeOver(library.OnInterstitialLoaded, [this] { _listeners.InterstitialReady(""); });
    takeOver(library.OnInterstitialShown,
             [this](const AdInfo& info) { _listeners.InterstitialShowing(info.networkName); });
    takeOver(library.OnInterstitialDismissed,
             [this](const std::string& network) { _listeners.InterstitialShown(network); });
    takeOver(library.OnInterstitialFailToShow, [this] {
        _listeners.InterstitialFaildToShow("");
        Log::Info("JAQ.OnInterstitialFailToShow {}", Time::RealtimeSinceStartup().count());
    });
    takeOver(library.OnRewardedLoaded, [this] { _listeners.VideoRewarededReady(""); });
    takeOver(library.OnRewardedShown, [this] { _listeners.VideoRewarededShowing(""); });
    takeOver(library.OnRewardedClosed, [this](const std::string& network) { _listeners.VideoRewarededShown(network); });
    takeOver(library.OnRewardedReceivedReward, [this](const std::string&, float, const std::string& network) {
        _listeners.VideoRewarededShown(network);
    });
}

void EnhanceAdsManager::GrantGDPR() {
    JAQ::Get().AcceptGDPR();
}

bool EnhanceAdsManager::IsInterstitialAdsReady() const {
    return JAQ::Get().IsInterstitialReady();
}

void EnhanceAdsManager::ShowInterstitialAds() {
    // Takes no callback: the outcome comes back only through the interstitial signals connected
    // above.
    JAQ::Get().ShowInterstitial();
}

bool EnhanceAdsManager::IsRewardedAdsReady() const {
    return JAQ::Get().IsRewardedReady();
}

void EnhanceAdsManager::ShowRewardedAds(RewardedAdsDelegate callback) {
    // Both handlers hold their own copy of the callback, as either may be the one to answer after
    // this method has returned.
    const auto onCompleted = [callback](const std::string& label, float amount, const std::string&) {
        // Rounds to the nearest whole number where a plain cast would cut off: 1.9999 becomes 2,
        // not 1.
        callback(true, label, static_cast<int>(std::lrint(amount)));
    };
    JAQ::Get().ShowRewarded({this, onCompleted}, {this, [callback] { callback(false, "", 0); }});
}

// The listeners hear first, then the callback that the latest ShowOfferwall stored. The callback
// stays stored afterwards, and the item name it gets is empty.
void EnhanceAdsManager::OfferwallHelperCallback(int amountReceived) {
    _listeners.OfferComplete(fmt::format("Enhance Received Currency : Curerncy Received {}", amountReceived),
                             amountReceived);
    _offerCallback(true, "", amountReceived);
}

} // namespace plinkary

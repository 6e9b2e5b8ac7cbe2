/*
 * Keeps ads loaded on top of the ad SDK and turns the SDK's events into signals of its own.
 * `Initialize` has to supply the configuration first. Loading then starts when the SDK is ready
 * and consent is given, whichever comes last, so `OnSdkInitialized` and `AcceptGDPR` each check
 * for the other. An interstitial or rewarded ad that fails to load is retried after a wait, and
 * one that closes or fails to display is replaced at once. The callbacks for a rewarded ad wait in
 * `_pendingOutcome` until an event settles them.
 */
#include "monetisation/ads/library/JAQ.h"

#include "engine/Engine.h"
#include "foundation/json/Serializer.h"
#include "platform/ads/StandInAdSdk.h"

namespace plinkary {
namespace {

std::string RequestName(AdType type) {
    return type == AdType::Rewarded ? "Rewarded Video" : EnumName(type);
}

} // namespace

JAQ& JAQ::Get() {
    return ProcessWide<JAQ>();
}

// The handlers are connected here and not in `Initialize`, so repeated starts cannot connect them
// twice.
JAQ::JAQ() : _sdk(StandInAdSdk::Get()) {
    _sdk.onInitialized.Connect(this, &JAQ::OnSdkInitialized);
    _sdk.onLoaded.Connect(this, &JAQ::OnLoaded);
    _sdk.onLoadFailed.Connect(this, &JAQ::OnLoadFailed);
    _sdk.onDisplayed.Connect(this, &JAQ::OnDisplayed);
    _sdk.onDisplayFailed.Connect(this, &JAQ::OnDisplayFailed);
    _sdk.onClicked.Connect(this, &JAQ::OnClicked);
    _sdk.onRewardReceived.Connect(this, &JAQ::OnRewardReceived);
    _sdk.onHidden.Connect(this, &JAQ::OnHidden);
}

void JAQ::Initialize() {
    // A stored configuration means that a start is already under way, even if the SDK has yet to
    // report back. When reading it failed, the member is still empty, so a later call tries again.
    if (IsInitialized() || _configuration) {
        return;
    }
    _configuration = JAQConfiguration::Load();
    if (!_configuration) {
        Log::Error("[JAQ] Configuration is null");
        return;
    }
    _mopubConfiguration = _configuration->MopubConfig();
    Log::Info("[JAQ] Initialize with data: {}", Serialize(_mopubConfiguration));
    _sdk.SetVerboseLogging(_mopubConfiguration.logging);
    _sdk.Initialize();
}

void JAQ::OnSdkInitialized() {
    if (IsGdprApplicable() || _isGdprAccepted) {
        LoadAllAds();
    }
}

void JAQ::AcceptGDPR() {
    // Where the SDK already holds consent, `OnSdkInitialized` does the loading and nothing is left
    // to do here.
    if (IsGdprApplicable()) {
        return;
    }
    Log::Info("[JAQ] Accept GDPR");
    // Set before the check below: if the SDK is not ready yet, this flag is what lets
    // `OnSdkInitialized` load the ads later.
    _isGdprAccepted = true;
    if (IsInitialized()) {
        LoadAllAds();
    }
}

void JAQ::LoadAllAds() {
    LoadBannerAd(0s);
    LoadInterstitialAd(0s);
    LoadRewardedAd(0s);
}

void JAQ::Load(AdType type, Seconds waitTime) {
    AdRuntimeData& data = _runtimeData[type];
    Log::Info("[JAQ] Request {} [Num retry - {}] [Wait time - {}s]", RequestName(type), data.numRetry,
              waitTime.count());
    // Without an id no request is made and `isLoading` stays false, so the type is not blocked for
    // a later call.
    if (_mopubConfiguration.IdOf(type).empty()) {
        Log::Error("[JAQ] Can not load {} ad. Either configuration is null or id is empty",
                   type == AdType::Interstitial ? "interstitial" : EnumName(type));
    } else if (!data.isLoading) {
        if (type == AdType::Banner) {
            Log::Info("[JAQ] Request Banner [Num retry - {}] [Wait time - {}s]", data.numRetry, waitTime.count());
        }
        // Set before the wait, so it covers the delay as well as the request: during a wait of 5
        // s, a second `Load` of the same type starts nothing.
        data.isLoading = true;
        StartRoutine(this, RequestAfter(type, waitTime));
    }
}

Routine JAQ::RequestAfter(AdType type, Seconds waitTime) {
    co_await WaitForSecondsRealtime(waitTime);
    Log::Info("[JAQ] Requesting {}...", RequestName(type));
    if (type == AdType::Banner) {
        _sdk.CreateBanner(_mopubConfiguration.bannerId, _configuration->bannerPosition);
    } else {
        _sdk.Load(type, _mopubConfiguration.IdOf(type));
    }
}

void JAQ::Retry(AdType type) {
    AdRuntimeData& data = _runtimeData[type];
    const std::vector<Seconds>& waits = _configuration->retryWaitTimes;
    // Has to be cleared first, because `Load` starts no request for a type that is marked as
    // loading.
    data.isLoading = false;
    ++data.numRetry;
    // The count has just been raised, so it is at least 1 and picks the entry before it, staying
    // on the last one when the list runs out. With waits of 2, 4 and 8 s, five failures in a row
    // wait 2, 4, 8, 8 and 8 s. The list must hold at least one entry, or `at` throws.
    Load(type, waits.at(std::min<std::size_t>(data.numRetry, waits.size()) - 1));
}

void JAQ::OnLoaded(AdType type) {
    // Clears the loading mark and the count of failures, so the next failure begins again with the
    // first wait.
    _runtimeData[type] = {};
    switch (type) {
    case AdType::Banner:
        // Has to precede the call below, as `ShowBanner` does not reach the SDK while this is
        // false.
        _isBannerReady = true;
        Log::Info("[JAQ] Banner Loaded - is show = {}", _isBannerShowing);
        // Applies the last wish expressed, which may be older than the banner: after `ShowBanner`
        // it appears now, otherwise it is hidden explicitly.
        _isBannerShowing ? ShowBanner() : HideBanner();
        OnBannerLoaded.Emit();
        break;
    case AdType::Interstitial:
        OnInterstitialLoaded.Emit();
        break;
    case AdType::Rewarded:
        OnRewardedLoaded.Emit();
        break;
    }
}

void JAQ::OnLoadFailed(AdType type, const AdError& error) {
    Log::Warning("[JAQ] {} failed to load - [Reason - {}]", EnumName(type), error.code);
    if (type == AdType::Banner) {
        OnBannerFailed.Emit();
        return;
    }
    Retry(type);
    (type == AdType::Interstitial ? OnInterstitialFailed : OnRewardedFailed).Emit(std::to_string(error.code));
}

void JAQ::ShowBanner() {
    Log::Info("[JAQ] Show Banner");
    _isBannerShowing = true;
    if (_isBannerReady) {
        _sdk.ShowBanner();
    }
}

void JAQ::HideBanner() {
    Log::Info("[JAQ] Hide Banner");
    _isBannerShowing = false;
    // Passed on whether or not a banner has loaded, unlike in `ShowBanner`.
    _sdk.HideBanner();
}

void JAQ::ShowInterstitial() {
    if (!IsInterstitialReady()) {
        OnInterstitialFailToShow.Emit();
        Log::Error("[JAQ] ShowInterstitial: interstitial is not ready!!!");
        return;
    }
    Log::Info("[JAQ] Show Interstitial");
    _sdk.Show(AdType::Interstitial);
}

void JAQ::ShowRewarded(RewardCallback onCompleted, Callback<> onFailed) {
    if (!IsRewardedReady()) {
        Log::Error("[JAQ] Show Rewarded Video: Rewarded Video is not ready!!!");
        // The caller is answered at once, and the outcome of an ad that may be on screen is left
        // untouched.
        onFailed();
        return;
    }
    Log::Info("[JAQ] Show Rewarded Video");
    // Stored before `Show`, because the event handlers look for the callbacks here and would miss
    // them if an event came during that call.
    _pendingOutcome = {std::move(onCompleted), std::move(onFailed)};
    _sdk.Show(AdType::Rewarded);
}

void JAQ::OnDisplayed(AdType type, const AdInfo& info) {
    if (type == AdType::Interstitial) {
        OnInterstitialShown.Emit(info);
    } else {
        Log::Warning("[JAQ] Rewarded shown");
        OnRewardedShown.Emit();
    }
}

void JAQ::OnDisplayFailed(AdType type, const AdError& error) {
    Load(type, 0s);
    if (type == AdType::Interstitial) {
        Log::Info("[JAQ] Interstitial Fail To Show {} - {}-{}", _mopubConfiguration.interstitialId, error.message,
                  error.code);
        OnInterstitialFailToShow.Emit();
    } else {
        Log::Warning("[JAQ] Rewarded failed to play");
        OnRewardedFailedToPlay.Emit(std::to_string(error.code));
        // `exchange` empties the member before the callback runs, so a callback that starts
        // another rewarded ad does not have its new outcome wiped.
        std::exchange(_pendingOutcome, {}).onFailed();
    }
}

void JAQ::OnClicked(AdType type) {
    switch (type) {
    case AdType::Banner:
        OnBannerClicked.Emit();
        break;
    case AdType::Interstitial:
        Log::Warning("[JAQ] Interstitial clicked");
        OnInterstitialClicked.Emit();
        break;
    case AdType::Rewarded:
        Log::Warning("[JAQ] Rewarded click");
        OnRewardedClicked.Emit();
        break;
    }
}

void JAQ::OnRewardReceived(const AdReward& reward, const AdInfo& info) {
    Log::Warning("[JAQ] Rewarded receive reward");
    const auto amount = static_cast<float>(reward.amount);
    OnRewardedReceivedReward.Emit(reward.label, amount, info.networkName);
    // Taking the pair out also drops `onFailed`, so the closing that follows reports no failure.
    // Reward, then close: only `onCompleted` runs. Close without a reward: only `onFailed` runs.
    std::exchange(_pendingOutcome, {}).onCompleted(reward.label, amount, info.networkName);
}

void JAQ::OnHidden(AdType type, const AdInfo& info) {
    Log::Warning(type == AdType::Interstitial ? "[JAQ] Interstitial dismiss" : "[JAQ] Rewarded closed");
    Load(type, 0s);
    if (type == AdType::Interstitial) {
        OnInterstitialDismissed.Emit(info.networkName);
    } else {
        OnRewardedClosed.Emit(info.networkName);
        // Still pending only when the ad was closed before its reward.
        std::exchange(_pendingOutcome, {}).onFailed();
    }
}

} // namespace plinkary

#pragma once

#include "backend/consent/GDPRSystemJob.h"
#include "monetisation/ads/library/JAQConfiguration.h"

#include <map>

namespace plinkary {

enum class IDFAConsentStatus { NotDetermined, Restricted, Denied, Authorized };

struct AdRuntimeData {
    /// Failed loads in a row.
    int numRetry = 0;
    bool isLoading = false;
};

/// The in-house ad library. On top of the mediation service it keeps a banner, an interstitial and a rewarded ad
/// loaded, from the moment the player has consented. It lasts through reboots.
class JAQ final : public Owner, public IAdLibraryStarter {
public:
    /// Gets the reward's label and amount, and the network.
    using RewardCallback = Callback<const std::string&, float, const std::string&>;

    static JAQ& Get();
    JAQ();

    void Initialize() override;
    bool IsInitialized() const { return _sdk.IsInitialized(); }
    bool IsGdprApplicable() const { return _sdk.HasUserConsent(); }
    /// Loads the ads: now, or as soon as the service has started.
    void AcceptGDPR();

    void LoadAllAds();
    void LoadBannerAd(Seconds waitTime) { Load(AdType::Banner, waitTime); }
    void LoadInterstitialAd(Seconds waitTime) { Load(AdType::Interstitial, waitTime); }
    void LoadRewardedAd(Seconds waitTime) { Load(AdType::Rewarded, waitTime); }

    bool IsBannerReady() const { return _isBannerReady; }
    /// A banner that has yet to load is shown when it does.
    void ShowBanner();
    void HideBanner();

    bool IsInterstitialReady() const { return _sdk.IsReady(AdType::Interstitial); }
    void ShowInterstitial();

    bool IsRewardedReady() const { return _sdk.IsReady(AdType::Rewarded); }
    /// Calls exactly one of the two. Closing the ad early counts as failing.
    void ShowRewarded(RewardCallback onCompleted, Callback<> onFailed);

    bool ShouldShowIDFAConsent() const override { return false; }
    IDFAConsentStatus GetIDFAConsentStatus() const { return IDFAConsentStatus::NotDetermined; }
    void ShowIDFAConsent() { _isShowIDFAConsent = true; }

    void OpenDebug() { _sdk.ShowMediationDebugger(); }

    Signal<> OnBannerLoaded, OnBannerFailed, OnBannerClicked;
    Signal<> OnInterstitialLoaded, OnInterstitialClicked, OnInterstitialFailToShow;
    Signal<const AdInfo&> OnInterstitialShown;
    Signal<> OnRewardedLoaded, OnRewardedClicked, OnRewardedShown;
    Signal<const std::string&, float, const std::string&> OnRewardedReceivedReward;
    /// With the error code.
    Signal<const std::string&> OnInterstitialFailed, OnRewardedFailed, OnRewardedFailedToPlay;
    /// With the network.
    Signal<const std::string&> OnInterstitialDismissed, OnRewardedClosed;

private:
    struct RewardedOutcome {
        RewardCallback onCompleted;
        Callback<> onFailed;
    };

    void Load(AdType type, Seconds waitTime);
    Routine RequestAfter(AdType type, Seconds waitTime);
    void Retry(AdType type);

    void OnSdkInitialized();
    void OnLoaded(AdType type);
    void OnLoadFailed(AdType type, const AdError& error);
    void OnDisplayed(AdType type, const AdInfo& info);
    void OnDisplayFailed(AdType type, const AdError& error);
    void OnClicked(AdType type);
    void OnRewardReceived(const AdReward& reward, const AdInfo& info);
    void OnHidden(AdType type, const AdInfo& info);

    IAdSdk& _sdk;
    std::optional<JAQConfiguration> _configuration;
    MopubConfiguration _mopubConfiguration;
    std::map<AdType, AdRuntimeData> _runtimeData;
    RewardedOutcome _pendingOutcome;
    bool _isGdprAccepted = false;
    bool _isBannerReady = false;
    bool _isBannerShowing = false;
    bool _isShowIDFAConsent = false;
};

} // namespace plinkary

#pragma once

#include "engine/scene/Component.h"
#include "monetisation/ads/IAdAnalytics.h"
#include "monetisation/ads/sources/AdsRelay.h"
#include "monetisation/ads/sources/IAdMediation.h"

#include <set>

namespace plinkary {

class GameData;
class GameEventManager;
class IInventory;
class PVGameDatabase;
class UIManager;
struct AdsRegistryConfig;
struct AdsRegistryData;

/// The one way in which the game asks for ads. It decides whether one is due and from which source, passes what the
/// sources report on to its listeners, and records the views. The empty placement stands for the default source.
class AdvertisementManager final : public Component, public AdsRelay {
public:
    static constexpr char DEFAULT_AD_SOURCE[] = "enhance";

    /// Replaces a source of the same name.
    void AddMediation(const std::shared_ptr<IAdMediation>& mediation);
    void GrantGDPR() const;

    /// The player has paid to be rid of interstitials and banners. Rewarded ads remain.
    bool IsRemovedAd() const;

    /// Counts a pass through the placement. When that brings an interstitial, the routine lasts until it has closed.
    Routine HitInterstitial(std::string placement);
    void HitAndShowInterstitialAds(const std::string& placement);
    /// Counts no hit. The callback runs once: when the ad has ended, or at once when none is ready.
    void ShowInterstitialAds(const std::string& placement, const Callback<>& callback);
    bool IsInterstitialAdsReady(const std::string& placement) const;
    /// Whether the latest interstitial came from a hit.
    bool IsHitInterstitial() const { return _isHitInterstitial; }
    void ResetPlacementCount(const std::string& placement) const;

    /// Each of these calls back exactly once, with the placement's reward and not the network's.
    void ShowRewardedAds(const std::string& placement, const RewardedAdsDelegate& callback);
    void ShowRewardedAds(const RewardedAdsDelegate& callback) { ShowRewardedAds("", callback); }
    /// From any source, with the reward of the placement `hookValue`.
    void ShowRewardedAdsWithHookPlace(const std::string& hookValue, const RewardedAdsDelegate& callback);
    bool IsRewardedAdsReady(const std::string& placement) const;
    Advertising::AdType GetAdTypeFromPlacement(const std::string& placement) const;

    bool HasOfferwall() const;
    bool HasOfferwall(const std::string& placement) const;
    void ShowOfferwall(const OfferAdsDelegate& callback);
    void ShowOfferwall(const std::string& placement, const OfferAdsDelegate& callback);
    bool HasHotsurvey() const;

    bool IsBannerReady(const std::string& placement) const;
    bool HitAndShowBanner(const std::string& placement);
    /// There is only one banner, whichever placement showed it.
    void HideBannerAds();
    bool IsNativeAdReady() const { return false; }

    void BannerShow(Message message) override;
    void InterstitialShown(Message network) override;
    void InterstitialFaildToShow(Message message) override;
    void VideoRewarededShown(Message network) override;

private:
    using Readiness = bool (*)(const IAdMediation&);

    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

    std::shared_ptr<AdsRegistryConfig> Config() const;
    std::shared_ptr<AdsRegistryData> Data() const;
    void LogShowAds(AdType type, const std::string& placement) const;

    // These answer null when no source is ready.
    IAdMediation* ReadySource(const std::string& name, Readiness isReady) const;
    IAdMediation* AnyReadySource(Readiness isReady) const;
    IAdMediation* FirstReadySource(const std::string& placement, Readiness isReady) const;
    IAdMediation* ChooseSource(const std::string& placement, Readiness isReady) const;

    bool CanShowInterstitial(const std::string& placement) const;
    std::string CountHit(const std::string& placement);
    Routine ProcessDisableAdsInfo();
    Routine InterstitialWithAdsSource(std::string placement, std::string source);
    void StartInterstitial(const std::string& placement, IAdMediation* source, bool fromHit, const Callback<>& onEnd);
    void EndInterstitial();

    void StartRewarded(const std::string& placement, const std::string& rewardPlacement, IAdMediation* source,
                       const RewardedAdsDelegate& callback);
    void StartOfferwall(const std::string& placement, IAdMediation* source, const OfferAdsDelegate& callback);
    RewardedAdsDelegate WithRewardOf(const std::string& placement, const RewardedAdsDelegate& callback);

    Inject<GameData> _gameData{this};
    Inject<PVGameDatabase> _gameDatabase{this};
    Inject<IAdAnalytics> _analytic{this};
    Inject<GameEventManager> _eventManager{this};
    Inject<IInventory> _inventory{this};
    Inject<UIManager> _uiManager{this};

    OrderedMap<std::string, std::shared_ptr<IAdMediation>> _adMediations;
    std::vector<Callback<>> _interstitialCallbacks;
    std::string _currentInterstitialPlacement;
    std::string _currentRewardedPlacement;
    /// The positions for which the banner is up.
    std::set<std::string> _bannerShowed;
    bool _isHitInterstitial = false;
    bool _isRewardedViewRecorded = false;
    bool _isDataInitialized = false;
};

} // namespace plinkary

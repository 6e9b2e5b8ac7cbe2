/*
 * Declares the adapter between the ads interface and the ad manager, the rewarded-ad warning and
 * the banner system, so that code which uses the interface needs none of their headers.
 */
#pragma once

#include "engine/Object.h"
#include "ui/ads/IAds.h"

namespace plinkary {

class AdvertisementManager;
class IBannerSystem;
class RewardedAdWaringSystem;

/// Offers the ad manager, the warning and the banner system to the floors below.
class GameAds final : public Object, public IAds {
public:
    bool IsRemovedAd() const override;
    bool IsRewardedAdsReady(const std::string& placement) const override;
    void ConfirmRewardedAds(const std::string& placement, Callback<bool> onAnswer) override;
    void ShowRewardedAds(const std::string& placement, Callback<bool> onDone) override;
    Routine HitInterstitial(std::string placement) override;
    void EnterBannerPlacement(const std::string& placement) override;
    void ExitBannerPlacement(const std::string& placement) override;
    void Serve(FloatBannerSlot& slot) override;

private:
    // The three services are only forward-declared above; a source file that calls them through
    // these members has to include their full headers.
    Inject<AdvertisementManager> _ads{this};
    Inject<RewardedAdWaringSystem> _warning{this};
    Inject<IBannerSystem> _banners{this};
};

} // namespace plinkary

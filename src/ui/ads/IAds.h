#pragma once

#include "engine/routines/Routine.h"
#include "foundation/Callback.h"

#include <string>

namespace plinkary {

class FloatBannerSlot;

/// What dialogs, rounds and matches need of advertising. While nothing is bound, there are no ads.
/// The empty placement stands for the default ad source; the others are in `AdsConstant`.
class IAds {
public:
    virtual ~IAds() = default;

    /// The player has paid to be rid of interstitials and banners. Rewarded ads remain.
    virtual bool IsRemovedAd() const = 0;

    virtual bool IsRewardedAdsReady(const std::string& placement) const = 0;
    /// Shows the placement's warning, if it has one, and tells whether to go on to the ad.
    virtual void ConfirmRewardedAds(const std::string& placement, Callback<bool> onAnswer) = 0;
    /// Tells, exactly once, whether the ad earned its reward.
    virtual void ShowRewardedAds(const std::string& placement, Callback<bool> onDone) = 0;

    /// Counts a pass through the placement. When that brings an interstitial, the routine lasts until it has closed.
    virtual Routine HitInterstitial(std::string placement) = 0;

    virtual void EnterBannerPlacement(const std::string& placement) = 0;
    virtual void ExitBannerPlacement(const std::string& placement) = 0;
    /// From now on the slot shows the floating banners of the placements that are entered.
    virtual void Serve(FloatBannerSlot& slot) = 0;
};

} // namespace plinkary

/*
 * Forwards the calls of the ads interface to three injected services: the ad manager, the
 * rewarded-ad warning and the banner system. It keeps no state of its own. Where a service reports
 * more than the interface promises, the result is cut down to the single bool that the caller's
 * callback takes.
 */
#include "monetisation/ads/GameAds.h"

#include "monetisation/ads/AdvertisementManager.h"
#include "monetisation/ads/warning/RewardedAdWaringSystem.h"
#include "monetisation/banners/FloatBannerHolder.h"
#include "monetisation/banners/IBannerSystem.h"
#include "ui/ads/FloatBannerSlot.h"

namespace plinkary {

bool GameAds::IsRemovedAd() const {
    return _ads->IsRemovedAd();
}

bool GameAds::IsRewardedAdsReady(const std::string& placement) const {
    return _ads->IsRewardedAdsReady(placement);
}

void GameAds::ConfirmRewardedAds(const std::string& placement, Callback<bool> onAnswer) {
    // Only the `showRewardedAd` flag of the warning's result is passed on. This function starts no
    // ad itself: a caller that gets true still has to call `ShowRewardedAds`.
    const auto answer = [onAnswer](const RewardAdWarningResult& result) { onAnswer(result.showRewardedAd); };
    _warning->CheckShowRewardedAdWarning({.PlacementId = placement, .ActionHide = {this, answer}});
}

void GameAds::ShowRewardedAds(const std::string& placement, Callback<bool> onDone) {
    _ads->ShowRewardedAds(placement, {this, [onDone](bool success, const std::string&, int) { onDone(success); }});
}

Routine GameAds::HitInterstitial(std::string placement) {
    co_await _ads->HitInterstitial(std::move(placement));
}

void GameAds::EnterBannerPlacement(const std::string& placement) {
    _banners->EnterPlacement(placement, false);
}

void GameAds::ExitBannerPlacement(const std::string& placement) {
    _banners->ExitPlacement(placement);
}

void GameAds::Serve(FloatBannerSlot& slot) {
    slot.GetNode().AddComponent<FloatBannerHolder>().Initialize(*_banners);
}

} // namespace plinkary

#pragma once

#include "monetisation/ads/sources/AdsRelay.h"
#include "monetisation/ads/sources/IAdMediation.h"

namespace plinkary {

/// The game's one ad source: it adapts the in-house library, `JAQ`. It has no offers.
class EnhanceAdsManager final : public Owner, public IAdMediation, public IOfferwall {
public:
    static constexpr char NAME[] = "enhance";

    std::string getName() const override { return NAME; }
    Advertising::AdType getAdType() const override { return Advertising::AdType::Default; }
    void Initialize(const Param&) override { registerEnhanceEvent(); }
    /// Takes the library's events over from whoever had them.
    void registerEnhanceEvent();
    void GrantGDPR() override;

    void AddListener(const AdsListenerRef& listener) override { _listeners.AddListener(listener); }
    void RemoveListener(const AdsListenerRef& listener) override { _listeners.RemoveListener(listener); }

    bool IsInterstitialAdsReady() const override;
    void ShowInterstitialAds() override;
    bool IsRewardedAdsReady() const override;
    void ShowRewardedAds(RewardedAdsDelegate callback) override;

    bool IsOfferReady() const override { return false; }
    void ShowOfferwall(OfferAdsDelegate callback) override { _offerCallback = std::move(callback); }
    void OfferwallHelperCallback(int amountReceived);

private:
    AdsRelay _listeners;
    OfferAdsDelegate _offerCallback;
};

} // namespace plinkary

#pragma once

#include "core/Param.h"
#include "foundation/Callback.h"
#include "monetisation/ads/sources/IAdsListener.h"

namespace plinkary {

/// Gets whether the reward was earned, its item and its quantity.
using RewardedAdsDelegate = Callback<bool, const std::string&, int>;
using OfferAdsDelegate = RewardedAdsDelegate;

namespace Advertising {

/// The kind of an ad source.
enum class AdType { Default, Survey, Offerwall, GameDemo };

} // namespace Advertising

/// A source of full-screen ads.
class IAdMediation {
public:
    virtual ~IAdMediation() = default;

    /// What placements call this source.
    virtual std::string getName() const = 0;
    virtual Advertising::AdType getAdType() const = 0;
    virtual void Initialize(const Param& initialData) = 0;
    /// The player has consented: the source may start to load.
    virtual void GrantGDPR() = 0;
    virtual void AddListener(const AdsListenerRef& listener) = 0;
    virtual void RemoveListener(const AdsListenerRef& listener) = 0;
    virtual bool IsInterstitialAdsReady() const = 0;
    /// The listeners hear of its end.
    virtual void ShowInterstitialAds() = 0;
    virtual bool IsRewardedAdsReady() const = 0;
    /// Calls back exactly once.
    virtual void ShowRewardedAds(RewardedAdsDelegate callback) = 0;
};

// What a source may be besides.

class IOfferwall {
public:
    virtual ~IOfferwall() = default;

    virtual bool IsOfferReady() const = 0;
    virtual void ShowOfferwall(OfferAdsDelegate callback) = 0;
};

class ISurvey {
public:
    virtual ~ISurvey() = default;

    virtual bool HasHotSurvey() const = 0;
};

struct IAlwaysGetReward {
    bool DoesAlwaysGetReward = false;
};

} // namespace plinkary

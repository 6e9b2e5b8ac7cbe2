#pragma once

#include "foundation/Callback.h"

#include <string>

namespace plinkary {

/// What the round needs of rewarded ads. While nothing is bound, no ad is ever ready.
/// The empty placement stands for the default ad source.
class IRewardedAds {
public:
    virtual ~IRewardedAds() = default;

    virtual bool IsReady(const std::string& placement) const = 0;
    /// Shows the placement's warning, if it has one, and tells whether to go on to the ad.
    virtual void Confirm(const std::string& placement, Callback<bool> onAnswer) = 0;
    /// Tells whether the ad earned its reward.
    virtual void Show(const std::string& placement, Callback<bool> onDone) = 0;
};

} // namespace plinkary

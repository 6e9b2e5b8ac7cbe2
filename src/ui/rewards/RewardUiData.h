#pragma once

#include "foundation/time/TimeSpan.h"

#include <string>
#include <vector>

namespace plinkary {

struct Reward;

/// One reward for `RewardDialog` to present. The player has it already.
struct RewardUiData {
    static RewardUiData Create(const Reward& reward);
    static std::vector<RewardUiData> Create(const std::vector<Reward>& rewards);

    bool OffersAdBonus() const { return watchAdBonusRatio >= 2; }

    std::string rewardIcon;
    /// Not displayed.
    std::string title;
    /// The line under the reward. With `showNextRewardTimeLeft`, its "{0}" is a count-down from `timeLeft`.
    std::string body;
    bool showNextRewardTimeLeft = false;
    TimeSpan timeLeft;
    /// Any item id.
    std::string currencyId;
    int receives = 0;
    /// What watching an ad multiplies the reward by.
    int watchAdBonusRatio = 0;
};

} // namespace plinkary

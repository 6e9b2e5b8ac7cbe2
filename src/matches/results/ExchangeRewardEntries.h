#pragma once

#include "ui/rewards/RewardUiData.h"

#include <vector>

namespace plinkary {

struct ExchangeOutputData;
class LocalizationSystem;

/// What the reward dialog shows for an exchange: each reward, under the bundle's name and description.
std::vector<RewardUiData> ExchangeRewardEntries(const ExchangeOutputData& output, const LocalizationSystem& loc);

} // namespace plinkary

#pragma once

#include "foundation/time/TimeSpan.h"
#include "ui/rewards/RewardUiData.h"

#include <optional>

namespace plinkary {

struct ExchangeOutputData;
class LocalizationSystem;

/// What the reward dialog shows for a bonus of the menu: the first reward granted, with the wait for the next one.
/// None, and a log line, when the exchange granted nothing that can be shown.
std::optional<RewardUiData> MenuRewardEntry(const ExchangeOutputData& output, const LocalizationSystem& loc,
                                            TimeSpan timeLeft);

} // namespace plinkary

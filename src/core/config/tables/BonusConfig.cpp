/*
 * Turns the bonus times into spans and picks the stage that fits a player's days played. The coin
 * getters both go through GetBonusConfig, so they agree on the stage.
 */
#include "core/config/tables/BonusConfig.h"

#include "foundation/Log.h"
#include "foundation/text/Numbers.h"
#include "foundation/text/Strings.h"
#include "foundation/time/DateTime.h"

#include <algorithm>

namespace plinkary {

TimeSpan BonusCoins::GetTimeSpan() const {
    const auto parts = Split(time, ':');
    // Each part must be a number, but its range is not checked: "00:90:00" gives ninety minutes.
    if (parts.size() < 3 || !std::ranges::all_of(parts, [](const auto& part) { return ParseInt(part).has_value(); })) {
        Log::Error("Can not parse BonusCoins.time to TimeSpan");
        return TimeSpan::Zero();
    }
    return TimeSpan::FromHours(*ParseInt(parts[0])) + TimeSpan::FromMinutes(*ParseInt(parts[1])) +
           TimeSpan::FromSeconds(*ParseInt(parts[2]));
}

TimeSpan FreeCoins::GetTimeSpan() const {
    // Read as a time of day, so the wait stays below 24 hours.
    return DateTime::TryParseExact(time, "HH:mm:ss").value_or(DateTime()).TimeOfDay();
}

const BonusConfigItem* BonusConfig::GetBonusConfig(int daysPlayed) const {
    const BonusConfigItem* reached = nullptr;
    for (const BonusConfigItem& stage : configs) {
        // The list needs no order, and of equal stages the last wins. With stages at 7, 0 and 3,
        // five days played gives the stage at 3.
        if (stage.daysPlayed <= daysPlayed && (!reached || stage.daysPlayed >= reached->daysPlayed)) {
            reached = &stage;
        }
    }
    if (reached || configs.empty()) {
        return reached;
    }
    return &*std::ranges::min_element(configs, {}, &BonusConfigItem::daysPlayed);
}

std::shared_ptr<BonusCoins> BonusConfig::GetBonusCoins(int daysPlayed) const {
    const BonusConfigItem* stage = GetBonusConfig(daysPlayed);
    // Also null when the stage found has no bonus coins of its own.
    return stage ? stage->bonusCoins : nullptr;
}

std::shared_ptr<FreeCoins> BonusConfig::GetFreeCoins(int daysPlayed) const {
    const BonusConfigItem* stage = GetBonusConfig(daysPlayed);
    return stage ? stage->freeCoins : nullptr;
}

} // namespace plinkary

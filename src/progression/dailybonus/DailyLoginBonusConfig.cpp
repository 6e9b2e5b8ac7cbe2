/*
 * Answers the table lookups for the bonus: a streak becomes a day of a cycle, and that day then
 * finds its rewards.
 */
#include "progression/dailybonus/DailyLoginBonusConfig.h"

#include <algorithm>

namespace plinkary {

std::vector<DailyLoginBonusConfig::RewardInfo>
DailyLoginBonusConfig::RewardConfig::ShouldReceiveReward(int continuousLoginDay) const {
    const auto found = std::ranges::find(rewards, continuousLoginDay, &Reward::dayTrigger);
    // The first match wins should two rewards name the same day.
    return found != rewards.end() ? found->rewardInfos : std::vector<RewardInfo>();
}

int DailyLoginBonusConfig::RewardConfig::DayOfCycle(int streak) const {
    // With a length of 7, a streak of 6 gives day 7 and a streak of 7 gives day 1 again.
    return (maxContinuousLoginDays > 0 ? streak % maxContinuousLoginDays : streak) + 1;
}

const DailyLoginBonusConfig::RewardConfig* DailyLoginBonusConfig::GetMilestoneConfig(int milestoneMark) const {
    if (milestoneConfigs.empty()) {
        return nullptr;
    }
    // With three cycles, mark 1 picks index 1 and mark 5 stays on index 2.
    const int last = static_cast<int>(milestoneConfigs.size()) - 1;
    return &milestoneConfigs[static_cast<std::size_t>(std::clamp(milestoneMark, 0, last))];
}

const DailyLoginItemsConfig::Item* DailyLoginItemsConfig::GetItemReward(std::string_view itemId) const {
    const auto found = std::ranges::find(items, itemId, &Item::id);
    return found != items.end() ? &*found : nullptr;
}

} // namespace plinkary

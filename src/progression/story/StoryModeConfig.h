#pragma once

#include "core/config/BaseDataTable.h"

#include <map>
#include <memory>
#include <optional>

namespace plinkary {

class LocalizationSystem;

struct StoryReward {
    PV_RECORD(StoryReward, (), RewardId, Quantity)

    /// An item of the catalogue.
    std::string RewardId;
    int Quantity = 0;
};

/// One level: a category and the share of its answers that the player must find.
struct StoryModeInfo {
    PV_RECORD(StoryModeInfo, (), Id, CategoryId, PercentOfAnswersRequired, Rewards)

    std::string Id;
    std::string CategoryId;
    /// A fraction, despite its name: 0.3 asks for 30 % of the answers.
    float PercentOfAnswersRequired = 0;
    /// The first one is what the screens show.
    std::vector<StoryReward> Rewards;
};

struct StoryRerollCost {
    PV_RECORD(StoryRerollCost, (), PaymentId, Quantity)

    std::string PaymentId;
    int Quantity = 0;
};

/// Paid once, when the number of completed levels reaches `TriggerLevel`.
struct StoryModeMileStone {
    PV_RECORD(StoryModeMileStone, (), TriggerLevel, Rewards)

    int TriggerLevel = 0;
    std::vector<StoryReward> Rewards;
};

/// The story's levels, the pool that a reroll draws from, its price and the milestones.
class StoryModeConfig final : public BaseDataTable {
public:
    PV_RECORD(StoryModeConfig, (BaseDataTable), Infos, LevelInfoIds, RerollInfoIds, RerollCost, unavailableCultures,
              MileStones)

    /// Null for an unknown id. Answers are remembered for as long as the table lives, misses included.
    std::shared_ptr<const StoryModeInfo> GetStoryModeInfo(const std::string& id);
    /// The first in list order with that trigger.
    const StoryModeMileStone* GetMileStone(int level) const;
    bool HasMilestoneAtLevel(int level) const { return GetMileStone(level) != nullptr; }
    /// The nearest milestone above the count, or null.
    const StoryModeMileStone* GetNextMilestoneKeyValuePair(int currentStoryLevel) const;
    /// False when the device's language or the game's is listed in `unavailableCultures`.
    bool IsUserLanguageSystemAvailable(const LocalizationSystem& localization) const;

    std::vector<StoryModeInfo> Infos;
    /// The ladder: level n is entry n - 1.
    std::vector<std::string> LevelInfoIds;
    /// What a reroll can bring in.
    std::vector<std::string> RerollInfoIds;
    StoryRerollCost RerollCost;
    /// Language names such as "French".
    std::vector<std::string> unavailableCultures;
    std::vector<StoryModeMileStone> MileStones;

private:
    std::map<std::string, std::shared_ptr<const StoryModeInfo>, std::less<>> _infosCache;
};

} // namespace plinkary

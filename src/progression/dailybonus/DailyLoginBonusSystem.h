#pragma once

#include "core/exchange/Reward.h"
#include "engine/Object.h"
#include "progression/dailybonus/DailyLoginBonusConfig.h"

#include <optional>

namespace plinkary {

class DailyLoginBonusUserData;
class GameData;
class IInventory;
class PVGameDatabase;
class UIManager;

/// Pays the daily login bonus: what today brings on the daily and the milestone track is worked out once per start,
/// and each track is paid once, on the bonus screen or after it closes.
class DailyLoginBonusSystem final : public Object {
public:
    using RewardInfos = std::vector<DailyLoginBonusConfig::RewardInfo>;

    /// Counts the day played and works out what is due today.
    void Initialize();
    void CheckContinuousLoginDay();

    bool ShouldShowDailyLoginBonus() const { return ShouldReceiveDailyReward() || ShouldReceiveMilestoneReward(); }
    bool ShouldReceiveDailyReward() const { return !_dailyRewardInfos.empty(); }
    bool ShouldReceiveMilestoneReward() const { return !_mileStoneRewardInfos.empty(); }

    /// Shows the bonus screen, then pays whatever was left unclaimed there.
    Routine ShowDailyLoginBonus();
    /// Each pays its track's due rewards once and then presents them, one reward dialog each.
    Routine CollectDailyReward();
    Routine CollectMilestoneReward();

    std::shared_ptr<DailyLoginBonusConfig> Config() const;
    std::shared_ptr<DailyLoginBonusUserData> UserData() const;

private:
    void CheckShouldReceiveMileStoneReward();
    void CheckShouldReceiveDailyReward();
    /// Adds the items, unsaved; an id that the catalogue lacks is left out.
    std::vector<Reward> AddRewardIntoUserInventory(const RewardInfos& rewardInfos);
    std::optional<Reward> GetRealReward(const DailyLoginBonusConfig::RewardInfo& info) const;
    Routine ShowRewardDialogs(std::vector<Reward> rewards);

    Inject<GameData> _gameData{this};
    Inject<UIManager> _uiManager{this};
    Inject<PVGameDatabase> _database{this};
    Inject<IInventory> _inventory{this};

    RewardInfos _mileStoneRewardInfos;
    RewardInfos _dailyRewardInfos;
    /// The cycle that today's milestone rewards come from.
    std::optional<DailyLoginBonusConfig::RewardConfig> _currentMilestoneConfig;
};

} // namespace plinkary

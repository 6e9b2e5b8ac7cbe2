#pragma once

#include "core/config/BaseDataTable.h"
#include "core/exchange/Reward.h"

#include <optional>

namespace plinkary {

/// The rewards for playing on consecutive days: a daily cycle, and longer milestone cycles that follow one another.
struct DailyLoginBonusConfig final : BaseDataTable {
    /// One item of a day's reward, by its id in `virtualGoods`.
    struct RewardInfo {
        PV_RECORD(RewardInfo, (), id, quantity)

        std::string id;
        int quantity = 0;
    };

    struct Reward {
        PV_RECORD(Reward, (), dayTrigger, rewardInfos)

        /// The day of the cycle, counted from 1.
        int dayTrigger = 0;
        std::vector<RewardInfo> rewardInfos;
    };

    struct RewardConfig {
        PV_RECORD(RewardConfig, (), maxContinuousLoginDays, rewards)

        /// Empty when nothing falls due on that day of the cycle.
        std::vector<RewardInfo> ShouldReceiveReward(int continuousLoginDay) const;
        /// The day of the cycle for a streak; a cycle of no length does not wrap.
        int DayOfCycle(int streak) const;

        int maxContinuousLoginDays = 0;
        std::vector<Reward> rewards;
    };

    PV_RECORD(DailyLoginBonusConfig, (BaseDataTable), milestoneConfigs, dailyConfig)

    /// Past the end, the last one. Null only when there is none at all.
    const RewardConfig* GetMilestoneConfig(int milestoneMark) const;

    std::vector<RewardConfig> milestoneConfigs;
    RewardConfig dailyConfig;
};

/// Items that a daily reward could name by id. Nothing reads it at present.
struct DailyLoginItemsConfig final : BaseDataTable {
    struct Item {
        PV_RECORD(Item, (), id, icon, reward)

        std::string id;
        std::string icon;
        plinkary::Reward reward;
    };

    PV_RECORD(DailyLoginItemsConfig, (BaseDataTable), items)

    const Item* GetItemReward(std::string_view itemId) const;

    std::vector<Item> items;
};

} // namespace plinkary

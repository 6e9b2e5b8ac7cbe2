#pragma once

#include "core/config/BaseDataTable.h"

namespace plinkary {

class PVGameDatabase;

struct RewardItem {
    PV_RECORD(RewardItem, (), inventory, quantity)

    /// An item id.
    std::string inventory;
    int quantity = 0;
};

/// The contents of the reward tier of that id.
struct RewardConfig {
    PV_RECORD(RewardConfig, (), id, items)

    std::string id;
    std::vector<RewardItem> items;
};

/// Reward contents that can be changed without a new build.
struct RewardsConfig final : BaseDataTable {
    PV_RECORD(RewardsConfig, (BaseDataTable), rewards)

    bool IsInRewardConfig(std::string_view itemId) const;

    std::vector<RewardConfig> rewards;
};

/// The output of the exchange of that id: two text keys and the ids of its tiers.
struct RewardBundleConfig {
    PV_RECORD(RewardBundleConfig, (), id, bundleName, description, rewards)

    std::string id;
    std::string bundleName;
    std::string description;
    std::vector<std::string> rewards;
};

/// Exchange outputs that can be changed without a new build.
struct RewardBundlesConfig final : BaseDataTable {
    PV_RECORD(RewardBundlesConfig, (BaseDataTable), bundles)

    std::vector<RewardBundleConfig> bundles;
};

/// Post-processing: refills the tiers that `RewardsConfig` names.
void ProcessRewardsConfig(PVGameDatabase& database);
/// Post-processing: replaces the outputs of the exchanges that `RewardBundlesConfig` names, adding those it lacks.
void ProcessRewardBundlesConfig(PVGameDatabase& database);

} // namespace plinkary

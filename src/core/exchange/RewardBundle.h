#pragma once

#include "core/config/BaseDataTable.h"
#include "core/exchange/Reward.h"

namespace plinkary {

/// A named set of tiers, for authoring tools. The game reads exchanges instead.
struct RewardBundle final : BaseRecord {
    PV_RECORD(RewardBundle, (BaseRecord), bundleName, description, rewards)

    std::shared_ptr<TextLocalizationData> bundleName;
    std::shared_ptr<TextLocalizationData> description;
    std::vector<std::shared_ptr<RewardTier>> rewards;
};

struct RewardBundles final : BaseDataTable {
    PV_RECORD(RewardBundles, (BaseDataTable), bundles)

    std::vector<std::shared_ptr<RewardBundle>> bundles;
};

} // namespace plinkary

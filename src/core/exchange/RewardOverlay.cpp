/*
 * Lays two optional config tables over the game database: one refills reward tiers, the other
 * replaces exchange outputs. Each pass does nothing when its table is absent. Both look up tiers
 * by id in RewardInfos and skip ids that it does not know.
 */
#include "core/exchange/RewardOverlay.h"

#include "core/config/PVGameDatabase.h"
#include "core/exchange/ExchangeTables.h"
#include "core/inventory/ItemTables.h"
#include "core/localization/LanguageTable.h"

#include <algorithm>

namespace plinkary {
namespace {

// The reference stays valid after the local pointer is gone, because the bundle list shares
// ownership of the exchange. An added exchange has only its id set; the caller fills in the
// output.
ExchangeInfo& FindOrAddExchange(ExchangeBundleConfig& exchanges, const std::string& id) {
    auto exchange = exchanges.GetBunlde(id);
    if (!exchange) {
        exchange = exchanges.bundles.emplace_back(std::make_shared<ExchangeInfo>());
        exchange->id = id;
    }
    return *exchange;
}

} // namespace

bool RewardsConfig::IsInRewardConfig(std::string_view itemId) const {
    return std::ranges::find(rewards, itemId, &RewardConfig::id) != rewards.end();
}

void ProcessRewardsConfig(PVGameDatabase& database) {
    const auto contents = database.Get<RewardsConfig>();
    if (!contents) {
        return;
    }
    for (const RewardConfig& entry : contents->rewards) {
        const auto tier = database.Get<RewardInfos>()->GetRewardTier(entry.id);
        if (!tier) {
            continue;
        }
        // The tier is emptied first, so the config replaces its contents and does not extend them.
        // An entry without items leaves the tier empty, and of two entries with the same id the
        // later one wins.
        tier->rewards.clear();
        for (const RewardItem& item : entry.items) {
            tier->rewards.push_back(Reward::Fixed(database.Get<VirtualGoods>()->Get(item.inventory), item.quantity));
        }
    }
}

void ProcessRewardBundlesConfig(PVGameDatabase& database) {
    const auto outputs = database.Get<RewardBundlesConfig>();
    if (!outputs) {
        return;
    }
    const auto texts = database.Get<LanguageTable>();
    for (const RewardBundleConfig& entry : outputs->bundles) {
        ExchangeOutput output;
        output.bundleName = texts->GetTextByKey(entry.bundleName);
        output.description = texts->GetTextByKey(entry.description);
        for (const std::string& tierId : entry.rewards) {
            if (auto tier = database.Get<RewardInfos>()->GetRewardTier(tierId)) {
                output.rewards.push_back(std::move(tier));
            }
        }
        // The output is built completely before it replaces the old one, so no earlier text or
        // tier survives. An entry whose tiers are all unknown still replaces it, with an empty
        // reward list.
        FindOrAddExchange(*database.Get<ExchangeBundleConfig>(), entry.id).output = std::move(output);
    }
}

} // namespace plinkary

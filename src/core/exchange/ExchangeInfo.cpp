/*
 * Builds cost-free exchanges and describes what an exchange may yield. The descriptions work on
 * the rewards of all tiers laid end to end, so they ignore the limits between tiers.
 */
#include "core/exchange/ExchangeInfo.h"

#include "foundation/text/Strings.h"

namespace plinkary {

std::shared_ptr<ExchangeInfo> ExchangeInfo::Gift(std::shared_ptr<ExchangeHandlerType> freeType,
                                                 std::vector<Reward> rewards) {
    const auto exchange = std::make_shared<ExchangeInfo>();
    exchange->exchangeType = std::move(freeType);
    // The copied pointer shares the tier that is now in the output, so the lines below fill that
    // one. The input stays empty, which means no cost.
    const auto tier = exchange->output.rewards.emplace_back(std::make_shared<RewardTier>());
    tier->chance = 1;
    tier->shouldYieldAll = true;
    tier->rewards = std::move(rewards);
    return exchange;
}

std::vector<Reward> ExchangeInfo::AllRewards() const {
    std::vector<Reward> all;
    // Null tiers are skipped: tiers {A}, null and {B, C} give A, B, C. The second reward is then
    // B, although it belongs to another tier.
    for (const auto& tier : output.rewards) {
        if (tier) {
            all.insert(all.end(), tier->rewards.begin(), tier->rewards.end());
        }
    }
    return all;
}

std::string ExchangeInfo::GetMainRewardDescription(const ITextSource* localization) const {
    const auto rewards = AllRewards();
    return rewards.empty() ? "" : rewards[0].GetDescription(localization);
}

std::string ExchangeInfo::GetSubRewardDescription(const ITextSource* localization) const {
    const auto rewards = AllRewards();
    return rewards.size() < 2 ? "" : rewards[1].GetDescription(localization);
}

std::string ExchangeInfo::GetMergedRewardDescription(const ITextSource* localization) const {
    std::vector<std::string> descriptions;
    for (const Reward& reward : AllRewards()) {
        descriptions.push_back(reward.GetDescription(localization));
    }
    return Join(" + ", descriptions);
}

} // namespace plinkary

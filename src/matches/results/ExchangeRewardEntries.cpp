/*
 * Maps the rewards of an exchange to dialog entries in their order, with the texts of the bundle
 * and the icon and name of each item. Rewards without an item are left out, so the list can be
 * shorter than `receives`, or empty.
 */
#include "matches/results/ExchangeRewardEntries.h"

#include "content/localization/LocalizationSystem.h"
#include "core/exchange/IExchangeManager.h"
#include "core/localization/LocalizationData.h"

namespace plinkary {

std::vector<RewardUiData> ExchangeRewardEntries(const ExchangeOutputData& output, const LocalizationSystem& loc) {
    // A missing text becomes an empty string, so the entry is still made.
    const auto textOf = [&](const std::shared_ptr<TextLocalizationData>& text) {
        return text ? loc.GetString(text->id) : std::string();
    };
    const ExchangeOutput& bundle = output.exchangeInfo->output;

    std::vector<RewardUiData> entries;
    for (const Reward& reward : output.receives) {
        if (const auto& item = reward.yieldItem) {
            const int quantity = reward.GetQuantity();
            const std::string itemName = textOf(quantity < 2 ? item->displayNameSingular : item->displayNamePlural);
            entries.push_back({.rewardIcon = item->image,
                               .title = Format(textOf(bundle.bundleName), quantity, itemName),
                               .body = textOf(bundle.description),
                               .currencyId = item->id,
                               .receives = quantity});
        }
    }
    return entries;
}

} // namespace plinkary

/*
 * Draws the quantity of a reward and words its description. A drawn quantity stays in the reward,
 * so later calls return the same number until a new draw is forced.
 */
#include "core/exchange/Reward.h"

#include "core/localization/ITextSource.h"
#include "foundation/Random.h"

#include <fmt/core.h>

#include <algorithm>

namespace plinkary {
namespace {

std::string TextOf(const std::shared_ptr<TextLocalizationData>& entry, const ITextSource* localization) {
    if (!entry) {
        return {};
    }
    const bool translated = localization && !entry->IsEmptyOrNull(localization->GetTextLanguage());
    return translated ? entry->GetData(localization->GetTextLanguage()) : entry->Get();
}

} // namespace

Reward Reward::Fixed(std::shared_ptr<GameItem> item, int quantity) {
    return {.yieldItem = std::move(item), .chance = 1, .minQuantity = quantity, .maxQuantity = quantity};
}

int Reward::GetQuantity(bool forcedNewValue) const {
    if (quantity == NotDrawn || forcedNewValue) {
        // Both ends count: 5 to 10 gives 6 choices. 1LL makes the sum 64-bit, so a wide range does
        // not overflow, and a reversed range such as 5 to 3 gives -1, raised to one choice.
        const auto choices = static_cast<std::size_t>(std::max<std::int64_t>(1LL + maxQuantity - minQuantity, 1));
        quantity = minQuantity + static_cast<int>(Random::Index(choices));
    }
    return quantity;
}

std::string Reward::GetDescription(const ITextSource* localization) const {
    if (!yieldItem) {
        return {};
    }
    // Compares pointers: true when both names share one entry or both are missing. The name then
    // stands without a number.
    if (yieldItem->displayNamePlural == yieldItem->displayNameSingular) {
        return TextOf(yieldItem->displayNamePlural, localization);
    }
    const auto& itemName = minQuantity > 1 ? yieldItem->displayNamePlural : yieldItem->displayNameSingular;
    return fmt::format("{} {}", minQuantity, TextOf(itemName, localization));
}

} // namespace plinkary

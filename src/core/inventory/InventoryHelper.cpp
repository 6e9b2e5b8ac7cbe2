/*
 * Translates the two placeholder ids into real items from the published usage statistics, falling
 * back to extra time when there is no answer.
 */
#include "core/inventory/InventoryHelper.h"

#include "core/inventory/GameItem.h"
#include "engine/Engine.h"

namespace plinkary {
namespace {

/// A player without stars needs those most.
std::string FirstChoice(const InventoryHelper& usage) {
    return usage.StarCount == 0 ? ItemId::Star : usage.MostUsedItemId;
}

std::string SecondChoice(const InventoryHelper& usage) {
    const std::string first = FirstChoice(usage);
    // If the first choice was the star only because the player has none, the most used item has
    // not been given yet and comes second.
    const std::string second = first == usage.MostUsedItemId ? usage.SecondMostUsedItemId : usage.MostUsedItemId;
    // Reached when both statistics name the same item: revive twice gives star as the second, and
    // star twice gives extra time. Extra time twice is left as it is.
    if (second == first && !second.empty() && second != ItemId::ExtraTime) {
        return first == ItemId::Star ? ItemId::ExtraTime : ItemId::Star;
    }
    return second;
}

std::string OrDefault(const std::string& itemId) {
    return itemId.empty() ? ItemId::ExtraTime : itemId;
}

} // namespace

InventoryHelper& InventoryHelper::Get() {
    return ProcessWide<InventoryHelper>();
}

// Before any statistics arrive, the star count is 0 and the ids are empty, so the first
// placeholder gives star and the second extra time.
std::string InventoryHelper::GetRealItemId(const std::string& itemId) {
    if (itemId == ItemId::MostUsed) {
        return OrDefault(FirstChoice(Get()));
    }
    if (itemId == ItemId::SecondMostUsed) {
        return OrDefault(SecondChoice(Get()));
    }
    return itemId;
}

} // namespace plinkary

#pragma once

#include <string>

namespace plinkary {

/// Turns the placeholder rewards into the items that this player uses most. The statistics publish the values.
struct InventoryHelper {
    static InventoryHelper& Get();

    /// Any id but the two placeholders comes back unchanged.
    static std::string GetRealItemId(const std::string& itemId);

    std::string MostUsedItemId;
    std::string SecondMostUsedItemId;
    int StarCount = 0;
};

} // namespace plinkary

/*
 * Answers tag questions about an item and works out how much more of it may be held.
 */
#include "core/inventory/GameItem.h"

#include <algorithm>
#include <limits>

namespace plinkary {

bool GameItem::HasTag(std::string_view tagCode) const {
    // Null entries in the tag list are passed over.
    return std::ranges::any_of(tags, [&](const auto& tag) { return tag && tag->GetTagCode() == tagCode; });
}

bool GameItem::IsMatchAnyOfTags(const std::vector<std::string>& tagCodes) const {
    return std::ranges::any_of(tagCodes, [this](const std::string& code) { return HasTag(code); });
}

bool GameItem::IsMatchAllOfTags(const std::vector<std::string>& tagCodes) const {
    // An empty list of codes matches an item that has at least one tag.
    return !tags.empty() && tags.size() >= tagCodes.size() &&
           std::ranges::all_of(tagCodes, [this](const std::string& code) { return HasTag(code); });
}

// With a limit of 10, wanting 5 gives 2 when 8 are held and 0 when 12 are. Without a limit the
// room ends at the largest int, so adding the result to `held` cannot overflow. The subtraction is
// done in 64 bits for the same reason.
int GameItem::QuantityThatFits(int wanted, int held) const {
    const std::int64_t limit = isLimited ? limitQuantity : std::numeric_limits<int>::max();
    return static_cast<int>(std::min<std::int64_t>(wanted, std::max<std::int64_t>(limit - held, 0)));
}

} // namespace plinkary

#pragma once

#include <functional>
#include <string>
#include <vector>

namespace plinkary {

struct GameItem;

/// Chooses the items that a listener or a query is about.
using ItemFilter = std::function<bool(const GameItem&)>;

/// Accepts every item.
ItemFilter ItemFilterNone();
ItemFilter ItemFilterById(std::vector<std::string> ids);
ItemFilter ItemFilterAnyOfTags(std::vector<std::string> tagCodes);
ItemFilter ItemFilterAllOfTags(std::vector<std::string> tagCodes);

} // namespace plinkary

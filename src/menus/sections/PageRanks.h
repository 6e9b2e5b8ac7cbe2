#pragma once

#include <string_view>

/// Which of the menu's pages the local player's rank has opened.
namespace plinkary::PageRanks {

/// A page that the rank table does not name is locked.
bool IsUnlocked(std::string_view pageName);
int RankToUnlock(std::string_view pageName);

} // namespace plinkary::PageRanks

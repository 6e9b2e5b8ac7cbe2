/*
 * Answers from the rank table which pages are open, reading the player's current rank anew at each
 * call, so that a rank gained meanwhile counts at once.
 */
#include "menus/sections/PageRanks.h"

#include "backend/players/UserInfoManager.h"
#include "core/config/PVGameDatabase.h"
#include "matches/ranks/Ranks.h"

namespace plinkary::PageRanks {

bool IsUnlocked(std::string_view pageName) {
    const int rank = UserInfoManager::MyProfile()->userExperience.currentRank;
    return PVGameDatabase::Instance()->Get<Ranks>()->IsUnlockPage(pageName, rank);
}

int RankToUnlock(std::string_view pageName) {
    return PVGameDatabase::Instance()->Get<Ranks>()->GetRankToUnlockPage(pageName);
}

} // namespace plinkary::PageRanks

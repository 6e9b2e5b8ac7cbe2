/*
 * Turns two lists of players into the rows of the leaderboard tabs. Ranked sorts and numbers each
 * list with the local player in it, whatever rank the statistics held. GenerateLeaderboardData
 * then pins the player's row to the top of the global tab, and ShownCount uses the rank found here
 * to decide how many rows appear.
 */
#include "menus/leaderboard/LeaderboardData.h"

#include "backend/leaderboards/LeaderBoardSystem.h"
#include "core/player/Profile.h"
#include "round/statistics/Statistic.h"

#include <algorithm>

namespace plinkary {
namespace {

LeaderboardRecordData RowOf(const UserInfoPtr& player) {
    return {.userInfo = player,
            .userName = player->profile->GetDisplayName(Profile::NameMaxLen),
            .score = player->statistic->leaderboardScore,
            .rank = player->statistic->leaderboardRank,
            .avatar = player->profile->avatar};
}

/// The player's own row of the list, added when the list lacks it.
void MarkPlayer(LeaderboardRows& rows, const UserInfoPtr& mine) {
    // Reads userInfo of every row, so it has to run before a gap, which has none, is inserted.
    const auto own = std::ranges::find_if(
        rows, [&](const LeaderboardRecordData& row) { return row.userInfo->profile->id == mine->profile->id; });
    if (own != rows.end()) {
        own->isPlayer = true;
        return;
    }
    LeaderboardRecordData row = RowOf(mine);
    // A placeholder until Ranked numbers the sorted rows.
    row.rank = 0;
    row.isPlayer = true;
    rows.push_back(std::move(row));
}

LeaderboardRows Ranked(const UserInfoList& players, const UserInfoPtr& mine) {
    LeaderboardRows rows;
    for (const UserInfoPtr& player : players) {
        if (player) {
            rows.push_back(RowOf(player));
        }
    }
    MarkPlayer(rows, mine);
    // Stable, so equal scores keep their order and still get different ranks: 50, 50, 30 become 1,
    // 2, 3.
    std::ranges::stable_sort(rows, std::greater<>(), &LeaderboardRecordData::score);
    for (std::size_t index = 0; index < rows.size(); ++index) {
        rows[index].rank = static_cast<int>(index) + 1;
    }
    if (rows.size() > static_cast<std::size_t>(LeaderBoardSystem::MAX_ITEM)) {
        // With a limit of 100, 101 players give 100 rows, the gap and the last row.
        rows.insert(rows.end() - 1, LeaderboardRecordData{.isEmpty = true});
    }
    return rows;
}

LeaderboardRecordData PlayerRow(const LeaderboardRows& rows) {
    const auto own = std::ranges::find_if(rows, &LeaderboardRecordData::isPlayer);
    return own == rows.end() ? LeaderboardRecordData{} : *own;
}

} // namespace

const LeaderboardRows& LeaderboardUIData::Rows(int tab) const {
    static const LeaderboardRows none;
    // The shared empty list outlives the call, as a returned reference must.
    return tab >= 0 && tab < static_cast<int>(tabs.size()) ? tabs[static_cast<std::size_t>(tab)] : none;
}

int LeaderboardUIData::ShownCount(int tab) const {
    const LeaderboardRecordData& own = tab == friendsTab ? userRankData : userGlobalRankData;
    // In the global tab a player ranked 101st appears as own row, gap and 100 leaders, 102 in all.
    const int limit =
        own.rank <= LeaderBoardSystem::MAX_ITEM ? LeaderBoardSystem::MAX_ITEM : LeaderBoardSystem::MAX_ITEM_EXTEND;
    return std::min(limit, static_cast<int>(Rows(tab).size()));
}

LeaderboardUIData GenerateLeaderboardData(const UserInfoList& leaderBoards, const UserInfoPtr& mine,
                                          const UserInfoList& friends) {
    LeaderboardUIData data;
    LeaderboardRows friendRows = Ranked(friends, mine);
    LeaderboardRows globalRows = Ranked(leaderBoards, mine);

    const auto own = std::ranges::find_if(globalRows, &LeaderboardRecordData::isPlayer);
    // Ranked has marked a row as the player's, so own is valid; it is copied before the erase
    // invalidates it.
    LeaderboardRecordData pinned = *own;
    globalRows.erase(own);
    globalRows.insert(globalRows.begin(), {pinned, LeaderboardRecordData{.isEmpty = true}});

    // Taken before the rows are moved into tabs.
    data.userRankData = PlayerRow(friendRows);
    data.userGlobalRankData = pinned;
    data.tabs = {std::move(friendRows), std::move(globalRows)};
    return data;
}

} // namespace plinkary

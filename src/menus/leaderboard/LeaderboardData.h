#pragma once

#include "backend/players/LocalCache.h"

#include <cstdint>
#include <string>
#include <vector>

namespace plinkary {

/// One row of a leaderboard, or a gap between two groups of rows.
struct LeaderboardRecordData {
    bool isEmpty = false;
    UserInfoPtr userInfo;
    bool isPlayer = false;
    std::string userName;
    std::int64_t score = 0;
    int rank = 0;
    std::int64_t playTime = 0;
    std::string avatar;
};

using LeaderboardRows = std::vector<LeaderboardRecordData>;

/// The two tabs of the leaderboard screen: friends first, then the whole world.
struct LeaderboardUIData {
    static constexpr int friendsTab = 0;
    static constexpr int globalTab = 1;

    /// The local player's own rows.
    LeaderboardRecordData userRankData;
    LeaderboardRecordData userGlobalRankData;
    std::vector<LeaderboardRows> tabs;

    /// The rows of a tab; none for an unknown one.
    const LeaderboardRows& Rows(int tab) const;
    /// The rows shown: 100, or 102 when the player's own row lies further down and comes with a gap.
    int ShownCount(int tab) const;
};

/// Numbers the players by score. In the global tab the local player's own row comes first, then a gap.
LeaderboardUIData GenerateLeaderboardData(const UserInfoList& leaderBoards, const UserInfoPtr& mine,
                                          const UserInfoList& friends);

} // namespace plinkary

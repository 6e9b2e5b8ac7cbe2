#pragma once

#include "backend/players/LocalCache.h"

namespace plinkary {

/// One row of a time-trial leaderboard.
struct TimeTrialRow {
    std::string userName;
    int score = 0;
    int rank = 0;
    UserInfoPtr userInfo;
    std::string avatar;
    bool isPlayer = false;
    /// Of the best game, in seconds: the longer one wins a tie.
    int playTime = 0;
    /// The gap before the last row of a long list.
    bool isEmpty = false;
};

/// The friends' and the global rows, numbered, with the local player's row of each.
struct TimeTrialBoard {
    std::vector<TimeTrialRow> friends;
    std::vector<TimeTrialRow> global;
    TimeTrialRow userRankData;
    TimeTrialRow userGlobalRankData;
};

/// Orders the cached rows of the board. `useOwnBest` puts the local player's own best in place of the board's copy,
/// which may be older.
TimeTrialBoard RankTimeTrialBoard(const UserInfoList& board, const UserInfoList& friends, const UserInfo& me,
                                  bool useOwnBest);

} // namespace plinkary

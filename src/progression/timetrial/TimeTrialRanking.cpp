/*
 * Turns cached player lists into the friends' and the global leaderboard. RowsOf builds the rows,
 * makes sure the local player has one, and sorts them. Numbering follows, then the gap row, so the
 * gap takes no rank; the player's own row is copied out last, with its final rank.
 */
#include "progression/timetrial/TimeTrialRanking.h"

#include <algorithm>

namespace plinkary {

namespace {

constexpr int longestName = 30;
constexpr std::size_t rowsBeforeGap = 100;

TimeTrialRow RowOf(const UserInfoPtr& player, bool isPlayer) {
    return {.userName = player->profile->GetDisplayName(longestName),
            .score = player->statistic->leaderboardTimeTrialScore,
            .rank = player->statistic->leaderboardRank,
            .userInfo = player,
            .avatar = player->profile->avatar,
            .isPlayer = isPlayer,
            .playTime = player->statistic->leaderboardTimeTrialTotalPlayTime};
}

std::vector<TimeTrialRow> RowsOf(const UserInfoList& players, const UserInfo& me, bool useOwnBest) {
    std::vector<TimeTrialRow> rows;
    for (const UserInfoPtr& player : players) {
        // Entries without a profile or a statistic are left out, as RowOf reads both.
        if (player && player->profile && player->statistic) {
            rows.push_back(RowOf(player, false));
        }
    }
    const auto mine = std::ranges::find_if(
        rows, [&](const TimeTrialRow& row) { return row.userInfo->profile->id == me.profile->id; });
    // A row keeps shared ownership of its player, and `me` is only a reference, so a copy is made.
    const auto myself = std::make_shared<UserInfo>(me);
    if (mine == rows.end()) {
        rows.push_back(RowOf(myself, true));
    } else {
        mine->isPlayer = true;
        if (useOwnBest) {
            mine->score = me.statistic->leaderboardTimeTrialScore;
            mine->playTime = me.statistic->leaderboardTimeTrialTotalPlayTime;
        }
    }
    // With equal scores of 50, 90 seconds of play come before 60. Full ties keep their incoming
    // order.
    std::ranges::stable_sort(rows, [](const TimeTrialRow& a, const TimeTrialRow& b) {
        return a.score != b.score ? a.score > b.score : a.playTime > b.playTime;
    });
    return rows;
}

void Number(std::vector<TimeTrialRow>& rows) {
    for (int rank = 1; TimeTrialRow & row : rows) {
        row.rank = rank++;
    }
}

void AddGap(std::vector<TimeTrialRow>& rows) {
    // With 101 rows the gap goes between the 100th and the 101st; with 100 there is none.
    if (rows.size() > rowsBeforeGap) {
        rows.insert(rows.end() - 1, TimeTrialRow{.isEmpty = true});
    }
}

TimeTrialRow PlayerRow(const std::vector<TimeTrialRow>& rows) {
    const auto mine = std::ranges::find_if(rows, &TimeTrialRow::isPlayer);
    return mine == rows.end() ? TimeTrialRow{} : *mine;
}

} // namespace

TimeTrialBoard RankTimeTrialBoard(const UserInfoList& board, const UserInfoList& friends, const UserInfo& me,
                                  bool useOwnBest) {
    TimeTrialBoard ranked{.friends = RowsOf(friends, me, useOwnBest), .global = RowsOf(board, me, useOwnBest)};
    Number(ranked.friends);
    Number(ranked.global);
    AddGap(ranked.friends);
    AddGap(ranked.global);
    ranked.userRankData = PlayerRow(ranked.friends);
    ranked.userGlobalRankData = PlayerRow(ranked.global);
    return ranked;
}

} // namespace plinkary

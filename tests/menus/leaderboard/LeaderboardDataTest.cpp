/*
 * Checks how a list of players, the player and their friends become the rows of the two
 * leaderboard tabs, without opening a screen. The data is built in one call from plain user
 * records, and a helper turns the shown rows into short strings to compare. The score text is
 * checked separately.
 */
#include "menus/leaderboard/LeaderboardData.h"
#include "menus/leaderboard/LeaderboardContentView.h"
#include "round/statistics/Statistic.h"

#include <gmock/gmock.h>

namespace plinkary {
namespace {

using testing::ElementsAre;

// The id doubles as the name, so a row's text tells which player it belongs to.
UserInfoPtr Player(const std::string& id, int score) {
    auto player = std::make_shared<UserInfo>();
    player->profile->id = player->profile->name = id;
    player->statistic->leaderboardScore = score;
    return player;
}

/// "name#rank" for each row, and "..." for a gap.
std::vector<std::string> Shown(const LeaderboardUIData& data, int tab) {
    std::vector<std::string> rows;
    const LeaderboardRows& all = data.Rows(tab);
    // Stops at the shown count and not at the end of the list, which is how the cap on rows
    // becomes visible.
    for (int index = 0; index < data.ShownCount(tab); ++index) {
        const LeaderboardRecordData& row = all[static_cast<std::size_t>(index)];
        rows.push_back(row.isEmpty ? "..." : row.userName + "#" + std::to_string(row.rank));
    }
    return rows;
}

/// The top of the board: "p1" scores 1000, "p2" 990 and so on.
UserInfoList Board(int count) {
    UserInfoList board;
    for (int place = 1; place <= count; ++place) {
        // Scores fall by 10 a place, from 1000 at place 1 to 10 at place 100, so there are no ties
        // on the board.
        board.push_back(Player("p" + std::to_string(place), 1010 - 10 * place));
    }
    return board;
}

TEST(LeaderboardData, APlayerInTheTopHundredComesFirstAndTheCapCountsTheirRowAndTheGap) {
    UserInfoList board = Board(100);
    const UserInfoPtr me = Player("p3", 980);
    // Takes over third place with p3's id and its score of 980, so the board holds the very record
    // that is passed as the player.
    board[2] = me;
    const LeaderboardUIData data = GenerateLeaderboardData(board, me, {});
    const auto shown = Shown(data, LeaderboardUIData::globalTab);
    // The player's row and the gap take two of the hundred. That leaves 98 others: p1 to p99
    // without p3, which is not repeated at its own place. So p100 falls off the end.
    ASSERT_EQ(shown.size(), 100U);
    EXPECT_THAT(std::vector(shown.begin(), shown.begin() + 5), ElementsAre("p3#3", "...", "p1#1", "p2#2", "p4#4"));
    EXPECT_EQ(shown.back(), "p99#99");
    EXPECT_TRUE(data.userGlobalRankData.isPlayer);
}

TEST(LeaderboardData, APlayerBelowTheHundredSeesTheirRowUnnumberedAndAllTheHundred) {
    const UserInfoPtr me = Player("me", 5);
    const LeaderboardUIData data = GenerateLeaderboardData(Board(100), me, {});
    const auto shown = Shown(data, LeaderboardUIData::globalTab);
    // The player's row and the gap come on top of the full hundred here. A score of 5 is below the
    // 10 of p100, which gives the rank 101.
    ASSERT_EQ(shown.size(), 102U);
    EXPECT_EQ(shown[0], "me#101");
    EXPECT_EQ(shown[1], "...");
    EXPECT_EQ(shown[2], "p1#1");
    EXPECT_EQ(shown.back(), "p100#100");
}

TEST(LeaderboardData, FriendsAreNumberedByScoreAndTiesKeepTheirOrder) {
    const UserInfoPtr me = Player("me", 50);
    const LeaderboardUIData data =
        GenerateLeaderboardData({}, me, {Player("ann", 50), Player("bob", 70), Player("cid", 50)});
    // Bob's 70 leads. The three with 50 get ranks 2, 3 and 4 rather than a shared one, friends in
    // the order given and the player after them.
    EXPECT_THAT(Shown(data, LeaderboardUIData::friendsTab), ElementsAre("bob#1", "ann#2", "cid#3", "me#4"));
    EXPECT_EQ(data.userRankData.rank, 4);
    // Even with an empty board the player has a row, ranked first, with the gap below it.
    EXPECT_THAT(Shown(data, LeaderboardUIData::globalTab), ElementsAre("me#1", "..."));
}

TEST(LeaderboardData, ScoresShowWholeAndNeverBelowZero) {
    EXPECT_EQ(LeaderboardContentView::ScoreText(-40), "0");
    EXPECT_EQ(LeaderboardContentView::ScoreText(1500), "1500");
    // This is 2^53 + 1, which a double can't hold exactly, so a detour through floating point
    // would change the last digit.
    EXPECT_EQ(LeaderboardContentView::ScoreText(9007199254740993), "9007199254740993");
}

} // namespace
} // namespace plinkary

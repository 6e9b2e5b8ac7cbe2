/*
 * Opens the leaderboard from the menu and reads its rows as the player sees them: friends, the
 * player alone, the longest name and a failed request. Friends are added to the user service
 * before the screen is opened, and the waits leave time for rows and screens to come in.
 */
#include "backend/players/UserInfoManager.h"
#include "round/statistics/Statistic.h"
#include "support/game/MatchScreenTest.h"

namespace plinkary {
namespace {

using testing::ElementsAre;

class LeaderBoardScreenTest : public MatchScreenTest {
protected:
    // The name serves as the id too, so each friend needs a different one.
    void Befriend(const std::string& name, int score) {
        UserInfoPtr info = UserInfoManager::FakeData(name, name, "");
        info->statistic->leaderboardScore = score;
        Service<UserInfoManager>().fakeFriends.push_back(info);
    }
};

TEST_F(LeaderBoardScreenTest, FriendsRankByScoreAndARowOpensThatPlayersProfile) {
    Befriend("Linus", 120);
    Befriend("Grace", -5);
    Me().name = "Ada";
    Tap("openLeaderboard");
    ExpectText("#3");
    Wait(2s);
    Shot("leaderboard-friends");
    EXPECT_THAT(TextsOf("labelName"), ElementsAre("Linus", "Ada", "Grace"));
    // Grace's -5 is drawn as 0 but still ranks below Ada's real 0, so the order follows the stored
    // score and not the text.
    EXPECT_THAT(TextsOf("labelScore"), ElementsAre("120", "0", "0"));
    EXPECT_FALSE(Sees("Just you so far"));

    Tap("Global");
    Wait(2s);
    // Only the first row is checked here: on the global tab it is the player's own.
    EXPECT_EQ(TextsOf("labelName").front(), "Ada");
    Tap("Friends");
    Wait(2s);
    Tap("Linus");
    ExpectText("Linus's profile");
    Wait(2s);
    // The first back key leaves the profile for the board, and the second leaves the board for the
    // menu.
    PressBack();
    ExpectNoUi("Game.FriendProfileScreen");
    ExpectText("#1");
    Wait(2s);
    PressBack();
    ExpectNoUi("Game.LeaderBoardScreen");
    ExpectUi("Game.SectionAUI");
}

TEST_F(LeaderBoardScreenTest, ABoardWithOnlyThePlayerSaysWhoWillJoinIt) {
    Tap("openLeaderboard");
    ExpectText("#1");
    ExpectText("Just you so far");
    ExpectText("Play a match with a friend");
    Wait(1s);
    Shot("leaderboard-alone");
    ExpectNothingCut();
}

TEST_F(LeaderBoardScreenTest, TheLongestNameIsShownWholeInARow) {
    // Fills the allowed length with a wide letter, which makes it a hard case for the row's width.
    const std::string longest(Profile::NameMaxLen, 'W');
    Befriend(longest, 10);
    Tap("openLeaderboard");
    ExpectText("#2");
    Wait(2s);
    Shot("leaderboard-long-name");
    EXPECT_THAT(TextsOf("labelName"), testing::Contains(longest));
    ExpectNothingCut();
}

TEST_F(LeaderBoardScreenTest, ABoardThatCannotBeFetchedSaysSo) {
    // The cache has to be passed over, or scores stored earlier could hide the refused request.
    Service<UserInfoManager>().GetLocalCache()->ignoreLocalCache = true;
    Faults().Refuse("leaderboard.readPage", 500, 1);
    Tap("openLeaderboard");
    ExpectText("The scores can't be loaded right now.");
    Wait(1s);
    Shot("leaderboard-failed");
    // The message stands alone, without even the player's own row.
    EXPECT_TRUE(TextsOf("labelName").empty());
}

} // namespace
} // namespace plinkary

/*
 * Checks how long player summaries and leaderboards are answered from the local cache, and what a
 * fetch or a failed read does to the stored data. The helpers turn callback requests into blocking
 * calls by running the game until one of the two callbacks has answered. Tests change the cached
 * or local values by hand, so that an answer shows whether it came from memory or from the server,
 * and let minutes pass to make an entry too old.
 */
#include "backend/leaderboards/LeaderBoardSystem.h"
#include "backend/players/PlayerSources.h"
#include "backend/players/UserInfoManager.h"
#include "backend/requests/LeaderboardRequests.h"
#include "engine/Engine.h"
#include "round/statistics/UserStatistic.h"
#include "support/TestLog.h"
#include "support/game/OnlineGameTest.h"

namespace plinkary {
namespace {

constexpr auto& versusBoard = BrainCloudSystem::GLOBAL_LEADERBOARD_ID;

class PlayerDirectoryTest : public OnlineGameTest {
protected:
    /// The player's name, or the error.
    std::string Ask(UserInfoManager& directory, const std::string& id) {
        // The callbacks write to locals of this call, so their owner is a local too and not the
        // fixture.
        const Owner waiting;
        std::optional<std::string> answer;
        directory.RequestUserInfo(id, {&waiting, [&](const UserInfoPtr& player) { answer = player->profile->name; }},
                                  {&waiting, [&](const std::string& error) { answer = "error: " + error; }});
        WaitFor("the player's summary", [&] { return answer.has_value(); });
        return *answer;
    }
    std::string Ask(const std::string& id) { return Ask(Service<UserInfoManager>(), id); }

    /// The number of rows, or -1 for a failure.
    int ReadBoard(const std::string& id) {
        const Owner waiting;
        // Stays empty until a reply comes, because zero rows is a valid answer.
        std::optional<int> count;
        Service<LeaderBoardSystem>().Request(id,
                                             {&waiting, [&](const UserInfoList& rows) { count = std::ssize(rows); }},
                                             {&waiting, [&] { count = -1; }});
        WaitFor("the leaderboard", [&] { return count.has_value(); });
        return *count;
    }

    // Hands the engine the whole time in one step, so minutes need not be played frame by frame.
    static void LetPass(Seconds time) { Engine::Get().Step(time); }
};

TEST_F(PlayerDirectoryTest, ASummaryIsServedFromMemoryWhileItIsYoung) {
    const std::string ada = LogInAsGuest("Ada");
    LogOut();
    LogInAsGuest("Ben");
    EXPECT_EQ(Ask(ada), "Ada");
    EXPECT_EQ(Ask(""), "error: ");
    EXPECT_EQ(Ask("bot_retired"), "error: Not found profile");

    Reboot();
    // Only the cached copy is renamed: "Remembered" can come from memory alone, "Ada" from the
    // server. That the entry is found at all shows that it outlived the reboot.
    Service<UserInfoManager>().FindUserInfo(ada)->profile->name = "Remembered";
    EXPECT_EQ(Ask(ada), "Remembered");
    LetPass(10min);
    EXPECT_EQ(Ask(ada), "Ada");
    // The refresh replaced the old entry, and the two failed lookups stored nothing.
    EXPECT_EQ(Saved<LocalCache>().userInfos.size(), 1u);

    // The entry was refreshed a moment ago and is still young, so the flag alone causes the next
    // fetch.
    Saved<LocalCache>().ignoreLocalCache = true;
    Service<UserInfoManager>().FindUserInfo(ada)->profile->name = "Remembered";
    EXPECT_EQ(Ask(ada), "Ada");
}

TEST_F(PlayerDirectoryTest, FriendsAreFetchedAtTheStartAndBotsNever) {
    struct Sources final : IFriendList, IBotRoster {
        std::vector<std::shared_ptr<Profile>> FriendProfiles() const override { return {onlyFriend}; }
        UserInfoList SimpleBots() const override { return {UserInfoManager::FakeData("bot_1", "Robo", "")}; }
        UserInfoList AIBots() const override { return {}; }
        // Gets an id but no name, so the name expected below has to be fetched.
        std::shared_ptr<Profile> onlyFriend = std::make_shared<Profile>();
    };
    const auto sources = std::make_shared<Sources>();
    sources->onlyFriend->id = LogInAsGuest("Ada");
    LogOut();
    LogInAsGuest("Ben");
    // Binds just the two sources anew, for a second directory beside the game's own, whose service
    // stays as it is.
    Container scope(&Container::Global());
    scope.Bind<IFriendList>(sources);
    scope.Bind<IBotRoster>(sources);
    auto& directory = Node::Create("Directory").AddComponent<UserInfoManager>();
    scope.Inject(directory);

    // Nothing has asked for the friend, so the summary must come from the directory's own start.
    WaitFor("the friend's summary", [&] { return !directory.Friends().empty(); });
    EXPECT_EQ(directory.Friends()[0]->profile->name, "Ada");
    EXPECT_EQ(Ask(directory, "bot_1"), "Robo");
    EXPECT_TRUE(directory.bots[0]->profile->SameVersusVersion(Me()));

    directory.CreateFakeFriends();
    // Ten invented friends join the real one.
    EXPECT_EQ(directory.Friends().size(), 11u);
    EXPECT_FALSE(directory.IsNormalPlayer(directory.PickRandomAIOpponent()->id));
}

TEST_F(PlayerDirectoryTest, ABoardIsWarmedByALoginAndKeptThroughAFailedRead) {
    LogInAsGuest();
    // Leaves time for the read that the login starts. It must finish before the score is posted,
    // or the cached board would already hold a row.
    Wait(1s);
    Send({std::make_shared<PostScoreToLeaderboard>(versusBoard, 50)});
    // The server has the score by now, but the empty board from the login is still young. Six
    // minutes later it is too old and the row appears.
    EXPECT_EQ(ReadBoard(versusBoard), 0);
    LetPass(6min);
    EXPECT_EQ(ReadBoard(versusBoard), 1);

    LetPass(6min);
    // The status is a success, so the read fails on the content. The six minutes before it make
    // sure that the server is asked at all.
    Faults().Answer("leaderboard", 200, "not JSON");
    EXPECT_EQ(ReadBoard(versusBoard), -1);
    EXPECT_TRUE(TestLog::TakeException("Malformed JSON"));
    // The row from the last good read is still there.
    EXPECT_EQ(Saved<LocalCache>().FindOrCreateLeaderBoard(versusBoard).userInfos.size(), 1u);
}

TEST_F(PlayerDirectoryTest, ReadingOneBoardDoesNotRollBackTheScoreOfTheOther) {
    LogInAsGuest();
    // Makes both reads below go to the server, however close together they are.
    Saved<LocalCache>().ignoreLocalCache = true;
    Statistic& mine = *Saved<UserStatistic>().statistic;
    mine.leaderboardScore = 50;
    mine.leaderboardTimeTrialScore = 300;
    Send({std::make_shared<PostScoreToLeaderboard>(versusBoard, 50),
          std::make_shared<PostScoreToLeaderboard>(LeaderBoardSystem::TimeTrialLeaderboardId(), 300)});

    // The server holds 50 and 300. Reading the versus board turns 0 back into 50 and leaves 900
    // alone; reading the other board later turns 900 into 300 and leaves 70 alone.
    mine.leaderboardScore = 0;
    mine.leaderboardTimeTrialScore = 900;
    ReadBoard(versusBoard);
    EXPECT_EQ(mine.leaderboardScore, 50);
    EXPECT_EQ(mine.leaderboardTimeTrialScore, 900);

    mine.leaderboardScore = 70;
    ReadBoard("GlobalTimeTrialHighScoreNew");
    EXPECT_EQ(mine.leaderboardScore, 70);
    EXPECT_EQ(mine.leaderboardTimeTrialScore, 300);
}

} // namespace
} // namespace plinkary

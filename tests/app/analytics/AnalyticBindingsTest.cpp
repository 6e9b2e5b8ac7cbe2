/*
 * Checks that reports made through analytics interfaces, or set off by game events, arrive among
 * the events sent to "firebase", and that the tournament and story interfaces answer from the
 * player's own records. Each test begins as a guest. Where a record matters, the test edits it in
 * place through Record, then asks the interface or raises an event, and finally counts the event's
 * name. No round is really played: the records and the match are filled in by hand.
 */
#include "analytics/RecordingAnalytic.h"
#include "analytics/tracking/IStoryAnalytics.h"
#include "analytics/tracking/ITournamentAnalytics.h"
#include "core/config/PVGameDatabase.h"
#include "core/events/GameEvent.h"
#include "core/events/GameEventManager.h"
#include "core/exchange/Grant.h"
#include "core/inventory/IInventory.h"
#include "core/saves/GameData.h"
#include "monetisation/store/IPurchaseAnalytics.h"
#include "progression/challenges/IChallengeAnalytics.h"
#include "progression/story/StoryModeSystem.h"
#include "progression/story/UserStoryModeModel.h"
#include "progression/tournament/TournamentConfig.h"
#include "progression/tournament/UserTournamentModel.h"
#include "round/match/LocalPlayer.h"
#include "round/match/MatchData.h"
#include "support/TestLog.h"
#include "support/game/GameTest.h"

namespace plinkary {
namespace {

/// What lower floors report through their analytics interfaces reaches the stand-in's file.
class AnalyticBindingsTest : public GameTest {
protected:
    void SetUp() override { StartAsGuest(); }

    template <class T>
    T& Record() {
        // Hands out the record itself by reference. The tests write through it and expect the
        // services to see the change without a save.
        return *Service<GameData>().GetProfileData<T>();
    }
    // Compares whole names, so an event whose name merely contains this one is not counted.
    static long Count(std::string_view event) { return std::ranges::count(SentToFile("firebase"), event); }
    void Raise(int eventId, const Param& data = {}) { Service<GameEventManager>().Track(eventId, data); }
};

TEST_F(AnalyticBindingsTest, PurchaseAndChallengeReportsAreWritten) {
    Service<IPurchaseAnalytics>().LogPurchaseEvent("coins_1", 0.99f, 0.99f, "USD", "u1", false, false);
    Service<IChallengeAnalytics>().LogEvent("Objective_1_Collected", "Game_Mode", "Versus");
    EXPECT_EQ(Count("InAppPurchase"), 1);
    EXPECT_EQ(Count("Objective_1_Collected"), 1);
}

TEST_F(AnalyticBindingsTest, ATournamentRoundIsReportedWithItsTournament) {
    const Tournament& configured = Service<PVGameDatabase>().Get<TournamentConfig>()->items.at(0);
    auto& record = Record<UserTournamentModel>();
    // Replaces the whole list, so the match added next can belong to one tournament only.
    record.AvailableTournamentModels = {TournamentModel::Create(configured.id, 0, 3)};
    // This one match in the tier is what makes the round number 1 below.
    record.AvailableTournamentModels[0].AddMatchToCurrentTier("t1");

    const auto found = Service<ITournamentAnalytics>().FindTournamentWhichContainMatch("t1");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->name, configured.name);
    EXPECT_EQ(found->prize, configured.rewards.at(0).rewardId);
    EXPECT_EQ(found->roundNumber, 1);
    // A match that no tournament holds must give an empty result, not some default tournament.
    EXPECT_FALSE(Service<ITournamentAnalytics>().FindTournamentWhichContainMatch("other"));

    auto match = std::make_shared<MatchData>();
    // The same id as in the record above, which ties this match to the configured tournament.
    match->id = "t1";
    match->IsTournamentMatch = true;
    for (const std::string& player : {LocalPlayerId(), std::string("bot_7")}) {
        match->players.push_back(std::make_shared<Profile>());
        match->players.back()->id = player;
    }
    auto round = std::make_shared<RoundData>();
    round->categoryId = "ID_F_001";
    for (const std::string& player : {LocalPlayerId(), std::string("bot_7")}) {
        auto turn = std::make_shared<RoundPlayerData>();
        turn->userId = player;
        // Both players' turns count as played, so the round is complete when the event is raised.
        turn->played = true;
        round->players.push_back(turn);
    }
    match->rounds.push_back(round);
    Raise(GameEvent::Game::Complete_Round, MatchPtr(match));
    EXPECT_EQ(Count("Tournament_Round"), 1);
}

TEST_F(AnalyticBindingsTest, AStoryLevelIsReportedFromThePlayersLadder) {
    auto& story = Record<UserStoryModeModel>();
    // Written straight into the record, so the 4 and the 2 read back below must come from there.
    story.Analytics.CurrentLevelIndex = 4;
    story.Analytics.NumOfRerolls = 2;
    const IStoryAnalytics::Level level = Service<IStoryAnalytics>().CurrentLevel();
    EXPECT_EQ(level.index, 4);
    EXPECT_EQ(level.rerolls, 2);
    // The test sets no value for this one, so it only asks for a positive number.
    EXPECT_GT(level.answersRequired, 0);

    Raise(GameEvent::Game::Story_Complete);
    EXPECT_EQ(Count("StoryMode_Level_Completed"), 1);
}

TEST_F(AnalyticBindingsTest, ACompletedStoryLevelIsReportedAsTheLevelJustPlayedUpToTheLast) {
    StoryModeSystem& system = Service<StoryModeSystem>();
    auto& story = Record<UserStoryModeModel>();
    const int last = static_cast<int>(story.LevelInfoIds.size()) - 1;
    // Needs at least six levels: the end of the test reads level 5, and the last level has to
    // differ from level 4 for the loop to try two cases.
    ASSERT_GT(last, 4);
    for (const int played : {4, last}) {
        // A copy taken before the advance, so the checks below compare with the level that was
        // played.
        const std::string levelId = story.LevelInfoIds.at(static_cast<std::size_t>(played));
        story.SetCurrentLevelIndex(played);
        // The ladder's position and the index for analytics start out equal. The advance may move
        // the first, but the second must still name the level just played.
        story.Analytics.CurrentLevelIndex = played;
        Grant grant(Service<IInventory>());
        // Has to succeed from the last level as well, where no further level exists to move on to.
        ASSERT_TRUE(system.AdvanceToNextStoryLevel(grant));

        const IStoryAnalytics::Level level = Service<IStoryAnalytics>().CurrentLevel();
        EXPECT_EQ(level.index, played);
        EXPECT_EQ(level.categoryId, system.GetStoryModeInfo(levelId)->CategoryId) << played;
        EXPECT_EQ(level.answersRequired, system.GetTotalAnswersRequired(levelId)) << played;
    }
    // Levels 4 and 5 must differ in category. If they were alike, a report that took its category
    // from the following level would pass the loop above unnoticed.
    EXPECT_NE(system.GetStoryModeInfo(story.LevelInfoIds.at(4))->CategoryId,
              system.GetStoryModeInfo(story.LevelInfoIds.at(5))->CategoryId);
    // For the last level, a lookup one step too far would fall outside the list, and this log line
    // would tell of it.
    EXPECT_FALSE(TestLog::Contains("The story has no level"));
}

} // namespace
} // namespace plinkary

/*
 * Checks the time trial in three layers: how the chain of categories is drawn and moved along, how
 * a leaderboard is ranked, and what a finished run writes and shows. The chain and the result
 * screen read the player's record, so a test must put that record in place before it builds a
 * model or shows the screen. The ranking tests need no booted game: they hand plain lists of
 * players to one function and look at the rows that come back.
 */
#include "backend/players/UserInfo.h"
#include "content/localization/LocalizationSystem.h"
#include "core/player/UserCategory.h"
#include "matches/manager/MatchManager.h"
#include "progression/timetrial/TimeTrialModeCoreGameController.h"
#include "progression/timetrial/TimeTrialModel.h"
#include "progression/timetrial/TimeTrialRanking.h"
#include "progression/timetrial/TimeTrialResultScreen.h"
#include "round/statistics/UserStatistic.h"
#include "support/game/BootedGameTest.h"
#include "ui/manager/UIManager.h"

namespace plinkary {
namespace {

using testing::ElementsAre;

class TimeTrialRulesTest : public BootedGameTest {
protected:
    std::vector<std::string> Available() {
        return Table<CategoryDB>().AvailableCategoryIds(&Service<LocalizationSystem>());
    }

    /// Counts every available category but the first `unplayed` as played lately.
    void PlayAllBut(std::size_t unplayed) {
        // Ids are marked from index `unplayed` to the end, so with 5 the ids at 0 to 4 stay
        // unmarked. Marks from an earlier call are not removed.
        UserCategory& played = Record<UserCategory>();
        const auto ids = Available();
        for (std::size_t index = unplayed; index < ids.size(); ++index) {
            played.timeTrialCategoriesPlayed[ids[index]] = 1;
        }
    }

    // The first category is fixed, so tests know the front of the chain. The rest is drawn from
    // the record as it stands at this call, so played categories must be marked before it.
    TimeTrialModel NewChain() {
        TimeTrialModel model;
        const auto database = Service<PVGameDatabase>().Get<CategoryDB>();
        model.NewRound(&Service<LocalizationSystem>(), database, database->GetCategoryById("ID_AN_001"),
                       Service<GameData>());
        return model;
    }
};

TEST_F(TimeTrialRulesTest, TheChainDrawsFromUnplayedCategoriesUnlessTooFewAreLeft) {
    // Five unplayed categories still make a chain, of six. Four are too few, so the draw is no
    // longer held to them and reaches 21, the same length that 30 unplayed ones give.
    const std::pair<std::size_t, std::size_t> cases[] = {{5, 6}, {4, 21}, {30, 21}};
    for (const auto& [unplayed, length] : cases) {
        // The cases share one record. Without this, the third case would still carry the marks of
        // the second and find 4 unplayed categories instead of 30.
        Record<UserCategory>().timeTrialCategoriesPlayed.clear();
        PlayAllBut(unplayed);
        const TimeTrialModel model = NewChain();
        EXPECT_EQ(model.categories.size(), length) << unplayed;
        EXPECT_EQ(model.categories.front().Id(), "ID_AN_001");
        EXPECT_EQ(model.categories.back().index, static_cast<int>(length) - 1);
    }
}

TEST_F(TimeTrialRulesTest, MovingOnAddsOneAtTheEndAndRecordsItAsPlayed) {
    TimeTrialModel model = NewChain();
    // The id is copied before the move, because the move changes the chain.
    const std::string second = model.categories[1].Id();
    const TimeTrialCategoryModel* const next = model.NextCategory(&Service<LocalizationSystem>());
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->Id(), second);
    EXPECT_EQ(model.currentIdx, 1);
    // The chain starts with 21. Moving on drops nothing from the front, so one more makes 22.
    EXPECT_EQ(model.categories.size(), 22U);
    EXPECT_TRUE(Record<UserCategory>().timeTrialCategoriesPlayed.contains(model.categories.back().Id()));
}

TEST_F(TimeTrialRulesTest, OnlyAnAnswerThatFinishedTheSameCategoryIsADuplicate) {
    // The controller is never run here; the check for duplicates needs just its chain.
    TimeTrialModeCoreGameController controller;
    const auto database = Service<PVGameDatabase>().Get<CategoryDB>();
    TimeTrialModel& chain = controller.TimeTrialModel_;
    // Entries 0, 2 and 3 share a category and entry 1 has another, so one chain covers both sides
    // of the rule.
    for (const char* id : {"ID_AN_001", "ID_AN_006", "ID_AN_001", "ID_AN_001"}) {
        chain.AddCategory(database->GetCategoryById(id));
    }
    // State and score keep their defaults, which leaves the stripped text to tell the answers
    // apart.
    const auto answer = [](const char* stripped) {
        AnswerViewModel judged;
        judged.stripped = stripped;
        return judged;
    };
    chain.categories[0].finish = FinishCategory::Correct;
    chain.categories[0].answer = answer("cow");
    chain.categories[1].finish = FinishCategory::Correct;
    chain.categories[1].answer = answer("lion");
    chain.categories[2].finish = FinishCategory::TimeOut;
    chain.categories[2].answer = answer("pig");

    // Seen from entry 3, "cow" finished entry 0 in the same category. "lion" finished an entry of
    // another category, and "pig" stands in the same category but on an entry that timed out.
    chain.currentIdx = 3;
    EXPECT_TRUE(controller.CheckDuplicateAnswer(answer("cow")));
    EXPECT_FALSE(controller.CheckDuplicateAnswer(answer("lion")));
    EXPECT_FALSE(controller.CheckDuplicateAnswer(answer("pig")));
    // The current entry decides the category: from entry 1 the same "cow" is no repeat.
    chain.currentIdx = 1;
    EXPECT_FALSE(controller.CheckDuplicateAnswer(answer("cow")));
}

UserInfoPtr Player(std::string id, int score, int playTime) {
    auto player = std::make_shared<UserInfo>();
    player->profile->id = id;
    player->profile->name = id;
    player->statistic->leaderboardTimeTrialScore = score;
    player->statistic->leaderboardTimeTrialTotalPlayTime = playTime;
    return player;
}

TEST(TimeTrialRanking, OrdersByScoreThenByTheLongerPlayTime) {
    // The player passed in has 7 points while the board's row for the same id has 3, so the tests
    // can tell which of the two was ranked.
    const UserInfo me = *Player("me", 7, 40);
    const UserInfoList board = {Player("a", 5, 10), Player("b", 9, 20), Player("c", 5, 30), Player("me", 3, 1)};

    const TimeTrialBoard own = RankTimeTrialBoard(board, {}, me, true);
    std::vector<std::string> order;
    for (const TimeTrialRow& row : own.global) {
        order.push_back(row.userInfo->profile->id + "#" + std::to_string(row.rank));
    }
    // The fresh score of 7 replaces the 3 and comes second after 9. "c" and "a" tie on 5, and 30
    // beats 10.
    EXPECT_THAT(order, ElementsAre("b#1", "me#2", "c#3", "a#4"));
    EXPECT_EQ(own.userGlobalRankData.score, 7);
    EXPECT_EQ(own.userRankData.rank, 1);

    // With the flag off the board's own 3 counts, behind 9, 5 and 5, hence rank 4.
    EXPECT_EQ(RankTimeTrialBoard(board, {}, me, false).userGlobalRankData.rank, 4);
}

TEST(TimeTrialRanking, AFullBoardWithoutThePlayerGetsAGapBeforeTheAppendedRow) {
    UserInfoList board;
    // Scores run from 100 down to 1, so a player with 0 belongs below the whole board.
    for (int place = 0; place < 100; ++place) {
        board.push_back(Player("p" + std::to_string(place), 100 - place, 0));
    }
    const TimeTrialBoard ranked = RankTimeTrialBoard(board, {}, *Player("me", 0, 0), true);
    // A hundred rows, the gap and the player make 102. The gap takes no rank, so the row at index
    // 101 has rank 101.
    ASSERT_EQ(ranked.global.size(), 102U);
    EXPECT_TRUE(ranked.global[100].isEmpty);
    EXPECT_TRUE(ranked.global[101].isPlayer);
    EXPECT_EQ(ranked.global[101].rank, 101);
    EXPECT_EQ(ranked.userGlobalRankData.rank, 101);
}

/// The result screen, shown for a finished run of the local player's.
class TimeTrialResultTest : public BootedGameTest {
protected:
    void ShowResult(int score, int playTime) {
        const MatchPtr match = Service<MatchManager>().CreateSoloMatch();
        const auto turn = match->LastRound()->FindPlayer();
        AnswerViewModel valid;
        valid.state = AnswerViewModel::State::correct;
        valid.score = 1;
        // Answers are worth one point, so their number is the score, and a score of 0 leaves a run
        // without answers.
        turn->answers.assign(static_cast<std::size_t>(score), valid);
        turn->playTime = playTime;
        turn->played = true;
        Service<UIManager>().Show<TimeTrialResultScreen>(match);
        ExpectUi("Game.TimeTrialResultScreen");
        Wait(2s);
    }

    Statistic& Statistics() { return *Record<UserStatistic>().statistic; }
};

// The three runs build on one record, so their order matters. The second ties on 4 points, and its
// longer time does not replace the 30 of the first.
TEST_F(TimeTrialResultTest, ABestIsRecordedAndShownWhileEmptyOrEqualRunsChangeNoBest) {
    ShowResult(4, 30);
    EXPECT_EQ(TextOf("currentScore"), "4");
    EXPECT_EQ(TextOf("highScore"), "4");
    EXPECT_EQ(Statistics().leaderboardTimeTrialScore, 4);
    EXPECT_EQ(Statistics().leaderboardTimeTrialTotalPlayTime, 30);

    ShowResult(4, 50);
    EXPECT_EQ(Statistics().leaderboardTimeTrialTotalPlayTime, 30);
    // A run that only equals the best is still listed, which makes two entries; the empty run
    // below adds none.
    EXPECT_EQ(Statistics().GetLeaderboardTimeTrial().size(), 2U);

    ShowResult(0, 10);
    EXPECT_EQ(Statistics().GetLeaderboardTimeTrial().size(), 2U);
    EXPECT_EQ(TextOf("highScore"), "4");
}

} // namespace
} // namespace plinkary

/*
 * Feeds events into the player's statistics and checks the figures worked out from them: daily and
 * lifetime counters, rankings, time trial lists and skill averages. The tests write through
 * UserStatistic and read the results from the Statistic it holds, which they keep as live
 * references. Dates come from a replaced device clock, so a test moves from day to day by setting
 * the time again. The expected values depend on the order of the calls, because ties, resets and
 * windows all look at what came first or last.
 */
#include "core/config/tables/PlayerSkillsConfig.h"
#include "core/inventory/InventoryHelper.h"
#include "foundation/time/DeviceClock.h"
#include "round/statistics/UserStatistic.h"
#include "support/game/BootedGameTest.h"

namespace plinkary {
namespace {

struct StatisticsTest : BootedGameTest {
    // The clock stands still at the given moment until the next call, as the source returns a
    // captured copy.
    static void SetTime(DateTime utc) {
        DeviceClock::SetSource([utc] { return utc; });
    }

    UserStatistic& User() { return Record<UserStatistic>(); }
    Statistic& Stats() { return *User().statistic; }

    // The answers are stored first, then the round is counted, and only then are the averages
    // brought up to date, so the update sees the round it follows.
    void CompleteRound(const std::string& categoryId, int common, int result) {
        User().AddPlayerSkillsData(categoryId, common, 0, 1, result, 0.5f);
        User().IncreasePlayedRound();
        User().CheckAndApplyPlayerSkillsStat();
    }

    const DateTime midnight{2031, 3, 2, 0, 0, 0, DateTimeKind::Utc};
};

TEST_F(StatisticsTest, TheFirstEventOfAUtcDayResetsTheDailyCountersEvenAPurchase) {
    SetTime(midnight - 1min);
    User().IncreaseRewardWatched();
    User().IncreaseTotalPurchased("coins", 2);

    SetTime(midnight + 1min);
    // The first event after midnight is a purchase, so the reset has to happen before it is
    // counted. Today then holds 1 purchase and no watched reward, while the lifetime totals keep
    // both days: 2 purchases and 2 + 3 = 5 spent.
    User().IncreaseTotalPurchased("coins", 3);
    User().TrackingSession();
    const UserDailyTracking& today = Stats().userDailyTracking;
    EXPECT_EQ(std::tie(today.rewardWatched, today.totalIAPCompleted, today.sessionStarted), std::tuple(0, 1, 1));
    EXPECT_EQ(std::tie(Stats().totalPurchased, Stats().totalMoneySpent), std::tuple(2, 5.0f));
}

TEST_F(StatisticsTest, RanksCategoriesOpponentsAndItemsWithTiesInOrderOfArrival) {
    UserStatisticTracking tracking;
    tracking.TopicIncreaseScore("zero", 0);
    tracking.TopicIncreaseScore("z first", 50);
    tracking.TopicIncreaseScore("a second", 50);
    tracking.TopicIncreasePlayedTimes("unfinished");
    User().ChangeTopic(tracking.topics);
    // Two topics share the score of 50 and the later one is named best. A topic that was played
    // without a score ranks below the one that scored 0.
    EXPECT_EQ(std::tie(Stats().bestTopic, Stats().worstTopic), std::tuple("a second", "unfinished"));

    tracking.GetOrCreateResult("zed").Increase(Result::Win);
    tracking.GetOrCreateResult("amy").Increase(Result::Win);
    tracking.GetOrCreateResult("bob").Increase(Result::Rejected);
    User().ChangeResult(tracking.results);
    EXPECT_EQ(Stats().bestOpponent, "amy");
    // A rejected match is no defeat, so bob does not become the worst opponent.
    EXPECT_EQ(Stats().worstOpponent, std::nullopt);

    tracking.GetOrCreateResult("amy").Increase(Result::Resign);
    tracking.GetOrCreateResult("bob").Increase(Result::Draw);
    User().ChangeResult(tracking.results);
    EXPECT_EQ(std::tie(Stats().bestOpponent, Stats().worstOpponent), std::tuple("zed", "amy"));
    // Two wins and a draw worth half make 2.5 out of 4 finished matches, which is 0.625. The
    // rejected match is left out, and handing over the same results again does not count the
    // earlier wins twice.
    EXPECT_EQ(Stats().GetWinRatio(), 0.625f);

    User().AddUsedItem("revive", 2);
    EXPECT_EQ(User().GetMostSecondUsedItem(), "extra_time");
    User().AddUsedItem("next_category", 2);
    User().UpdateMostUsedItem(4);
    EXPECT_EQ(InventoryHelper::Get().MostUsedItemId, "revive");
    EXPECT_EQ(InventoryHelper::Get().SecondMostUsedItemId, "extra_answer");
}

TEST_F(StatisticsTest, KeepsTheBestTwentyTimeTrialsAndTheLatestOfTheLastDay) {
    EXPECT_FALSE(Stats().RecordMatch({.Score = 0}));
    for (int run = 1; run <= 20; ++run) {
        // Every run lasts 30 and the scores fall from 20 to 1, filling the twenty places exactly.
        Stats().RecordMatch({30, 21 - run, midnight + run * 1min});
    }
    Stats().RecordMatch({5, 1, midnight + 1h});
    // A score of 1 only equals the last place, so it does not get onto the full board, although it
    // took 5 instead of 30.
    EXPECT_EQ(Stats().GetLeaderboardTimeTrial().back().PlayedTime, 30);
    Stats().RecordMatch({5, 20, midnight + 2h});
    EXPECT_EQ(Stats().GetLeaderboardTimeTrial().size(), 20u);
    // Among equal scores on the board the shorter time leads: 20 in 5 comes before 20 in 30.
    EXPECT_EQ(Stats().GetLeaderboardTimeTrial().front().PlayedTime, 5);

    SetTime(midnight + 3h);
    // The daily list keeps the latest twenty of the 22 matches. The first two runs, with 20 and
    // 19, have dropped out, so 18 follows the 20 scored last.
    EXPECT_EQ(Stats().GetDailyBest().at(1).Score, 18);
    SetTime(midnight + 25h);
    // At 25 hours the match from hour 1 is a full day old and gone. Only the one from hour 2 is
    // left.
    EXPECT_EQ(Stats().GetDailyBest().size(), 1u);
}

TEST_F(StatisticsTest, ReportsEachRoundOfAMatchOnce) {
    const auto match = NewMatch();
    EXPECT_TRUE(User().CheckListAssigned(*match));
    EXPECT_FALSE(User().CheckListAssigned(*match));
    // The last round counts as a new one as soon as its category differs from the one already
    // reported.
    match->LastRound()->categoryId = "ID_AN_001";
    EXPECT_TRUE(User().CheckListAssigned(*match));
}

TEST_F(StatisticsTest, SkillAveragesFollowAWindowOfRoundsOnceThereAreEnough) {
    auto& config = Table<PlayerSkillsConfig>();
    config.defaultValuesRounds = 2;
    config.roundsUsedToUpdate = 2;
    // Shares are measured against the number of answers in the category, so with four answers a
    // count of 2 means 0.5.
    Table<CategoryDB>().GetCategoryById("ID_FD_001")->answers = std::vector<Answer>(4);
    const PlayerSkills& skills = Stats().playerSkills;

    CompleteRound("unknown", 4, 1);
    CompleteRound("unknown", 4, 1);
    // A category missing from the table has no answer count to divide by, so these two rounds
    // leave the default in place.
    EXPECT_EQ(skills.avgCommonAnswer, config.defaultCommonAnswer);

    CompleteRound("ID_FD_001", 4, 1);
    CompleteRound("ID_FD_001", 2, 1);
    CompleteRound("ID_FD_001", 1, 0);
    // Only the last two rounds count: (2/4 + 1/4) / 2 = 0.375 for common answers, and one win in
    // two rounds gives 0.5.
    EXPECT_EQ(std::tie(skills.avgCommonAnswer, skills.avgRareAnswer, skills.avgRoundWon), std::tuple(0.375f, 0, 0.5f));

    config.roundsUsedToUpdate = 0;
    config.defaultValuesRounds = 4;
    CompleteRound("ID_FD_001", 3, 1);
    // The round with 3 of 4 answers leaves the average where it was. The next one, with 4 of 4,
    // moves it to exactly 1, with no trace of the rounds before.
    EXPECT_EQ(skills.avgCommonAnswer, 0.375f);
    CompleteRound("ID_FD_001", 4, 1);
    EXPECT_EQ(skills.avgCommonAnswer, 1);
}

} // namespace
} // namespace plinkary

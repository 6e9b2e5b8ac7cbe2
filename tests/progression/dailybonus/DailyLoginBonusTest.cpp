/*
 * Checks the daily bonus rules with no screen open: the tests write the player's record and the
 * configuration table directly, run the record or the bonus system, and read back streak, flags,
 * cycle index and coins. CheckAfter stages most cases by placing the previous check at a chosen
 * distance from a clock that stands still, so a change of day comes from arithmetic and not from
 * waiting. A test that needs its own table puts it in place before it calls the system's check.
 * The grid test at the end needs no booted game, as it calls a static function.
 */
#include "core/inventory/IInventory.h"
#include "core/player/DayCountData.h"
#include "core/time/TimeSystem.h"
#include "progression/dailybonus/DailyLoginBonusSystem.h"
#include "progression/dailybonus/DailyLoginBonusUserData.h"
#include "progression/dailybonus/DailyRewardLoginHandler.h"
#include "support/TestLog.h"
#include "support/game/BootedGameTest.h"

#include <algorithm>

namespace plinkary {
namespace {

using Config = DailyLoginBonusConfig;

// Each reward pays as many coins as its day number, so a coin total tells which days were paid:
// Cycle(10, {5, 10}) pays 5 on day 5 and 10 on day 10.
Config::RewardConfig Cycle(int length, std::vector<int> rewardDays) {
    Config::RewardConfig cycle{.maxContinuousLoginDays = length};
    for (const int day : rewardDays) {
        cycle.rewards.push_back({.dayTrigger = day, .rewardInfos = {{.id = "currency", .quantity = day}}});
    }
    return cycle;
}

Config MakeConfig(std::vector<Config::RewardConfig> milestones, Config::RewardConfig daily) {
    Config config;
    config.milestoneConfigs = std::move(milestones);
    config.dailyConfig = std::move(daily);
    return config;
}

/// The rules on the booted game's clock, which stands still.
class DailyLoginBonusRulesTest : public BootedGameTest {
protected:
    DailyLoginBonusSystem& Bonus() { return Service<DailyLoginBonusSystem>(); }
    DailyLoginBonusUserData& User() { return Record<DailyLoginBonusUserData>(); }
    int Coins() { return Service<IInventory>().GetItemQuantity("currency"); }

    // Lifetime of the routines that collect rewards. As a member of the fixture it lasts through
    // the whole test body.
    Owner owner;

    /// A check today, after the last one at `sinceLastCheck` ago with that streak and today's flags set.
    void CheckAfter(TimeSpan sinceLastCheck, int streak) {
        // The record is replaced first, so that nothing is left over from an earlier case. Both
        // flags are then set, so a cleared flag afterwards can only come from the update on the
        // last line.
        User() = DailyLoginBonusUserData();
        User().AddContinuousLoginDay(streak);
        User().lastDayCheck = (TimeSystem::Now() - sinceLastCheck).Ticks();
        User().hasReceivedDailyRewardToday = true;
        User().hasReceivedMileStoneRewardToday = true;
        User().UpdateContinuousLoginDay();
    }
};

TEST_F(DailyLoginBonusRulesTest, TheStreakGrowsOnTheNextDateAndStartsOverAfterAGap) {
    // The clock reads 12:00.
    struct Case {
        TimeSpan sinceLastCheck;
        int streak;
        bool flagsCleared;
    };
    // Dates count, not hours. An hour ago is 11:00 today, so the streak stays 4; 13 hours ago is
    // 23:00 yesterday, so it becomes 5 though less than a day has passed. Two days ago leaves a
    // date out and gives 0. Minus one day puts the last check in the future, and nothing changes.
    for (const auto& [since, streak, cleared] :
         {Case{TimeSpan::FromHours(1), 4, false}, Case{TimeSpan::FromHours(13), 5, true},
          Case{TimeSpan::FromDays(1), 5, true}, Case{TimeSpan::FromDays(2), 0, true},
          Case{TimeSpan::FromDays(-1), 4, false}}) {
        CheckAfter(since, 4);
        EXPECT_EQ(User().ContinuousLoginDayCounter(), streak) << since.TotalHours();
        EXPECT_EQ(!User().hasReceivedDailyRewardToday && !User().hasReceivedMileStoneRewardToday, cleared)
            << since.TotalHours();
        // A check from a clock set back keeps the later one.
        EXPECT_EQ(User().lastDayCheck, std::max(TimeSystem::Now() - since, TimeSystem::Now()).Ticks());
    }

    // The first check ever starts the streak at 0.
    User() = DailyLoginBonusUserData();
    User().UpdateContinuousLoginDay();
    EXPECT_EQ(User().ContinuousLoginDayCounter(), 0);
}

TEST_F(DailyLoginBonusRulesTest, AStartOnAClockSetBackCountsNoDayOfPlayAndKeepsTheLatestStart) {
    auto& days = Record<DayCountData>();
    days = DayCountData();
    days.dayPlayed = 3;
    // A last start two days ahead is what the record sees when the clock has been set back. If the
    // update pulled it back to now, the same two days could be counted again once the clock is put
    // right.
    days.lastTimePlay = (TimeSystem::Now() + TimeSpan::FromDays(2)).Ticks();
    days.UpdatePlayTime();
    EXPECT_EQ(days.dayPlayed, 3);
    EXPECT_EQ(days.lastTimePlay, (TimeSystem::Now() + TimeSpan::FromDays(2)).Ticks());
}

TEST_F(DailyLoginBonusRulesTest, CyclesWrapByTheirLengthAndTheLastMilestoneCycleRepeats) {
    const Config config = MakeConfig({Cycle(10, {10}), Cycle(3, {3})}, Cycle(7, {1}));
    // The streak counts from 0 and the day from 1: in a cycle of 7, streak 6 is day 7, streak 7
    // wraps to day 1, and 13 % 7 + 1 is 7.
    for (const auto& [streak, day] : {std::pair{0, 1}, {6, 7}, {7, 1}, {13, 7}}) {
        EXPECT_EQ(config.dailyConfig.DayOfCycle(streak), day) << streak;
    }
    // A length of 0 cannot divide, so the day does not wrap: 40 gives 41.
    EXPECT_EQ(Cycle(0, {}).DayOfCycle(40), 41);
    // An index outside the list falls back to the nearest end, -1 to the first cycle and 7 to the
    // last. An empty list has no end to fall back to and gives null, which callers have to expect.
    EXPECT_EQ(config.GetMilestoneConfig(-1)->maxContinuousLoginDays, 10);
    EXPECT_EQ(config.GetMilestoneConfig(7)->maxContinuousLoginDays, 3);
    EXPECT_EQ(Config().GetMilestoneConfig(0), nullptr);

    // The milestone day counts the whole streak, also in a cycle of another length.
    User() = DailyLoginBonusUserData();
    // 10 % 3 + 1 is day 2. Counting from the end of the first cycle of 10 would give day 1
    // instead.
    User().AddContinuousLoginDay(10);
    User().currentMileStoneIndex = 1;
    EXPECT_EQ(User().GetCorrectMileStoneLoginTriggerDay(config), 2);
}

TEST_F(DailyLoginBonusRulesTest, CollectingTheLastDayOfAMilestoneCycleMovesOnAndEachTrackPaysOnce) {
    Table<Config>() = MakeConfig({Cycle(10, {5, 10}), Cycle(3, {3})}, Cycle(7, {3}));
    // The check turns streak 8 into 9, which is day 10 of the milestone cycle, its last, and 9 % 7
    // + 1 = day 3 of the daily one. Both tracks are therefore due at once.
    CheckAfter(TimeSpan::FromDays(1), 8);
    Bonus().CheckContinuousLoginDay();
    ASSERT_TRUE(Bonus().ShouldReceiveMilestoneReward());
    ASSERT_TRUE(Bonus().ShouldReceiveDailyReward());

    const int before = Coins();
    // The second pass finds both flags set and must add nothing, so the total stays at 10 for the
    // milestone and 3 for the day.
    for (int tap = 0; tap < 2; ++tap) {
        StartRoutine(Lifetime(&owner), Bonus().CollectMilestoneReward());
        StartRoutine(Lifetime(&owner), Bonus().CollectDailyReward());
    }
    EXPECT_EQ(Coins(), before + 10 + 3);
    EXPECT_EQ(User().currentMileStoneIndex, 1);
    EXPECT_TRUE(User().hasReceivedMileStoneRewardToday && User().hasReceivedDailyRewardToday);
    EXPECT_FALSE(Bonus().ShouldShowDailyLoginBonus());

    // The same day again: nothing more is due.
    Bonus().CheckContinuousLoginDay();
    EXPECT_FALSE(Bonus().ShouldShowDailyLoginBonus());
}

TEST_F(DailyLoginBonusRulesTest, AMilestoneDayThatIsNotTheCyclesLastKeepsTheCycle) {
    Table<Config>() = MakeConfig({Cycle(10, {5, 10}), Cycle(3, {3})}, Cycle(7, {}));
    // Streak 3 becomes 4, which is day 5 of 10: a milestone is due, but the cycle has days left
    // and the index must stay at 0.
    CheckAfter(TimeSpan::FromDays(1), 3);
    Bonus().CheckContinuousLoginDay();
    StartRoutine(Lifetime(&owner), Bonus().CollectMilestoneReward());
    EXPECT_EQ(User().currentMileStoneIndex, 0);
}

TEST_F(DailyLoginBonusRulesTest, BadConfigurationLeavesOutWhatItCannotPay) {
    Config config = MakeConfig({}, Cycle(7, {2}));
    // The unknown item goes in front of the coins, so the test fails if the payout stops at the
    // first item it cannot find.
    config.dailyConfig.rewards[0].rewardInfos.insert(config.dailyConfig.rewards[0].rewardInfos.begin(),
                                                     {.id = "no_such_item", .quantity = 5});
    Table<Config>() = config;
    // Streak 0 becomes 1, the daily cycle's day 2, whose reward is 2 coins. The missing milestone
    // cycles are logged and do not hold up the daily track.
    CheckAfter(TimeSpan::FromDays(1), 0);
    Bonus().CheckContinuousLoginDay();
    EXPECT_TRUE(TestLog::Contains("no milestone cycle"));

    const int before = Coins();
    StartRoutine(Lifetime(&owner), Bonus().CollectDailyReward());
    EXPECT_TRUE(TestLog::Contains("unknown item no_such_item"));
    EXPECT_EQ(Coins(), before + 2);
}

TEST(DailyRewardGridTest, DaysAreDrawnByTheirPlaceInTheCycle) {
    using enum DailyRewardState;
    const auto row = [](int today, bool paid) {
        // The index counts from 0 and today from 1, so today = 3 is the third entry. Only today's
        // entry depends on whether it was paid; the days before it are drawn as claimed by their
        // place alone.
        std::vector<DailyRewardState> states;
        for (int index = 0; index < 5; ++index) {
            states.push_back(DailyRewardLoginHandler::StateOfDay(index, today, paid));
        }
        return states;
    };
    EXPECT_EQ(row(3, false), (std::vector{Claimed, Claimed, Today, Unclaimed, Unclaimed}));
    EXPECT_EQ(row(3, true), (std::vector{Claimed, Claimed, Claimed, Unclaimed, Unclaimed}));
    EXPECT_EQ(row(1, false), (std::vector{Today, Unclaimed, Unclaimed, Unclaimed, Unclaimed}));
}

} // namespace
} // namespace plinkary

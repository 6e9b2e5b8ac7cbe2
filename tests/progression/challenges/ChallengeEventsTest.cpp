/*
 * Checks how challenge cycles become dated events, how answers earn points in them and how reached
 * objectives are paid. The date tests drive a CycleConfigAdapter directly through EventsOn, with
 * the day as an argument, while the others put cycles into the game's database with Use and work
 * through the running system. Both paths share the player's record, which holds the anchor of each
 * cycle and the points and claim marks of each event. SetUp empties that record, and the disk
 * tests reboot to see what was really saved.
 */
#include "core/inventory/IInventory.h"
#include "engine/storage/FailedWrites.h"
#include "progression/challenges/ChallengeEventSystem.h"
#include "progression/challenges/views/ChallengeEventItemView.h"
#include "round/judging/AnswerViewModel.h"
#include "support/FullDisk.h"
#include "support/TestLog.h"
#include "support/game/BootedGameTest.h"

namespace plinkary {
namespace {

using testing::ElementsAre;

DateTime June(int day) {
    return DateTime(2025, 6, day);
}

// The objectives are steps added to each other, not totals: 10, 20 and 30 are reached at 10, 30
// and 60 points.
ChallengeEventTemplate Template(ChallengeEventType type, std::vector<std::string> letters = {}) {
    return {{.Objective1 = 10, .Objective2 = 20, .Objective3 = 30}, type, std::move(letters)};
}

ChallengeCycle Cycle(std::string id, std::vector<ChallengeEventTemplate> templates, int startDelay = 0) {
    return {.cycleId = std::move(id), .challenges = std::move(templates), .startDelayDay = startDelay};
}

std::shared_ptr<ChallengeEvents> TableOf(std::vector<ChallengeCycle> cycles) {
    auto table = std::make_shared<ChallengeEvents>();
    table->challengeCycles = std::move(cycles);
    return table;
}

// The answer is marked correct. Rarity 0 earns nothing in a rare answer event; the test of the
// kinds passes 1 for that.
AnswerViewModel Answer(std::string text, int rarity = 0) {
    AnswerViewModel answer;
    answer.answer = std::move(text);
    answer.rarity = rarity;
    answer.state = AnswerViewModel::State::correct;
    return answer;
}

class ChallengeEventsTest : public BootedGameTest {
protected:
    void SetUp() override {
        BootedGameTest::SetUp();
        // Anchors and points left from the boot would shift the dates and totals that the tests
        // expect.
        User() = ChallengeEventUserData();
    }

    ChallengeEventUserData& User() { return Record<ChallengeEventUserData>(); }
    ChallengeEventSystem& Events() { return Service<ChallengeEventSystem>(); }
    IInventory& Items() { return Service<IInventory>(); }

    /// The events on a day, on anchors made on the first day that the adapter saw.
    std::vector<ChallengeEventConfig> EventsOn(const std::shared_ptr<ChallengeEvents>& table, DateTime day) {
        // The record keeps its anchors between calls, so the first call for a cycle fixes its
        // dates, and a later call with another day plays the passing of time without a clock.
        adapter.Initialize(User(), table, day);
        return adapter.GetEventConfigs();
    }

    /// Runs the system on the table; every event is anchored today.
    void Use(std::vector<ChallengeCycle> cycles) {
        // The table in the database is changed in place, so the system has to be initialised again
        // to take up the new cycles.
        Service<PVGameDatabase>().Get<ChallengeEvents>()->challengeCycles = std::move(cycles);
        Events().Init();
    }

    CycleConfigAdapter adapter;
};

TEST_F(ChallengeEventsTest, ACycleRunsOnThePlayersOwnDatesFromItsFirstDay) {
    const auto table = TableOf({Cycle("weekly", {Template(ChallengeEventType::GoodAnswer)})});
    EventsOn(table, June(10));
    ASSERT_EQ(User().CycleData.cycles.size(), 1U);
    // The anchor is the day before the first event starts: first seen on June 10, anchored on June
    // 9, running from June 10.
    EXPECT_EQ(User().CycleData.cycles[0].AnchorDate, June(9));

    struct Day {
        DateTime date;
        std::string id;
        bool available;
        bool announced;
        bool elapsed;
    };
    // An id joins the cycle's id, the first day and the day after the last. The event runs for 7
    // days and the next starts 14 days after it: June 10, June 24, July 8.
    const std::string first = "weekly_06.10.2025_06.17.2025";
    const std::string second = "weekly_06.24.2025_07.01.2025";
    for (const auto& [date, id, available, announced, elapsed] : {
             Day{June(10), first, true, false, false},
             Day{June(16), first, true, false, false},
             Day{June(17), first, false, false, false},
             Day{June(18), first, false, false, true},
             Day{June(19), second, false, false, false},
             Day{June(20), second, false, true, false},
             Day{June(23), second, false, true, false},
             Day{June(24), second, true, false, false},
             Day{DateTime(2025, 7, 1), second, false, false, false},
             Day{DateTime(2025, 7, 3), "weekly_07.08.2025_07.15.2025", false, false, false},
         }) {
        // All days are read from the one anchor. The first event stays listed through June 18, and
        // from June 19 the list holds the second, which is announced only from June 20.
        const auto events = EventsOn(table, date);
        ASSERT_EQ(events.size(), 1U);
        const ChallengeEventConfig& event = events[0];
        const std::string day = ChallengeEventConfig::FormatDate(date);
        EXPECT_EQ(event.id, id) << day;
        EXPECT_EQ(event.IsAvailable(date), available) << day;
        EXPECT_EQ(event.NeedNotify(date), announced) << day;
        EXPECT_EQ(event.IsElapsed(date), elapsed) << day;
    }
    const auto last = EventsOn(table, June(16));
    // The last running day counts as 0 days left, because the event's end date, June 17, is itself
    // no longer part of it.
    EXPECT_EQ(last[0].UntilEnd(June(16)), 0);
    EXPECT_EQ(last[0].UntilEnd(June(15)), 1);
    const auto soon = EventsOn(table, June(19));
    // June 24 is 5 days away, one more than NotifyBefore, which is why June 19 shows no
    // announcement and June 20 does.
    EXPECT_EQ(soon[0].UntilStart(June(19)), 5);
    EXPECT_EQ(soon[0].NotifyBefore, 4);
}

TEST_F(ChallengeEventsTest, CyclesKeepTheOrderOfTheirAnchorsAndAYoungAnchorFollowsANewDelay) {
    // The late cycle is seen alone first, so it comes before the weekly one in the list for June
    // 12, although the table names it second. Its delay of 2 days puts the anchor on June 11 and
    // the first event on June 12.
    EventsOn(TableOf({Cycle("late", {Template(ChallengeEventType::Quick)}, 2)}), June(10));
    const auto table = TableOf({Cycle("weekly", {Template(ChallengeEventType::GoodAnswer)}),
                                Cycle("late", {Template(ChallengeEventType::Quick)}, 2)});
    // The late cycle starts from June 11, and shows nothing before.
    const auto first = EventsOn(table, June(10));
    ASSERT_EQ(first.size(), 1U);
    EXPECT_EQ(first[0].id, "weekly_06.10.2025_06.17.2025");
    EXPECT_THAT(EventsOn(table, June(12)),
                ElementsAre(testing::Field(&ChallengeEventConfig::id, "late_06.12.2025_06.19.2025"),
                            testing::Field(&ChallengeEventConfig::id, "weekly_06.10.2025_06.17.2025")));

    // A changed delay moves an anchor that has not run its old delay yet, and no other.
    table->challengeCycles[1].startDelayDay = 0;
    // The day goes back to June 10, before the late cycle's anchor of June 11, so its old delay
    // has not run out. With no delay the anchor becomes June 9, like the weekly one's.
    EventsOn(table, June(10));
    EXPECT_EQ(User().CycleData.cycles.back().cycleId, "late");
    EXPECT_EQ(User().CycleData.cycles.back().AnchorDate, June(9));
    table->challengeCycles[1].startDelayDay = 3;
    // By June 20 the cycle is under way, so the new delay of 3 must not touch it. An anchor made
    // on this day would be June 22.
    EventsOn(table, June(20));
    EXPECT_EQ(User().CycleData.cycles.back().AnchorDate, June(9));
}

TEST_F(ChallengeEventsTest, BadCyclesAreLeftOut) {
    auto empty = Template(ChallengeEventType::GoodAnswer);
    empty.Objective1 = empty.Objective2 = empty.Objective3 = 0;
    auto noDays = Cycle("noDays", {Template(ChallengeEventType::GoodAnswer)});
    // With 0 days in all three parts the cycle has no length, so no dates can be worked out from
    // it.
    noDays.announcementDay = noDays.activeDay = noDays.restDay = 0;
    // The third cycle has no challenges at all. It is left out as well, though no message is asked
    // for here.
    EXPECT_TRUE(EventsOn(TableOf({noDays, Cycle("empty", {empty}), Cycle("none", {})}), June(10)).empty());
    EXPECT_TRUE(TestLog::Contains("noDays has no days"));
    EXPECT_TRUE(TestLog::Contains("empty has no objectives"));
}

TEST_F(ChallengeEventsTest, EachRunningEventCountsTheAnswersOfItsKind) {
    Use({Cycle("good", {Template(ChallengeEventType::GoodAnswer)}),
         Cycle("rare", {Template(ChallengeEventType::RareAnswer)}),
         Cycle("quick", {Template(ChallengeEventType::Quick)}),
         Cycle("letter", {Template(ChallengeEventType::Letter, {"B"})}),
         Cycle("anyLetter", {Template(ChallengeEventType::Letter)})});
    // The events come in the order of the cycles above, and the points of each case below are
    // listed in that order: good, rare, quick, letter B, any letter.
    const auto events = Events().GetAvailableEventConfigs();
    ASSERT_EQ(events.size(), 5U);

    // "Banana" after 10 seconds scores as a good answer, for the letter B and for any letter: 1,
    // 0, 0, 1, 1. The quick limit lies just under 3 seconds: 2.9 counts, 3 does not, and neither
    // does the -1 that stands for no time.
    struct Case {
        AnswerViewModel answer;
        Seconds time;
        std::vector<int> points;
    };
    // Replayed answers and bots' carry no time, and are never quick.
    for (const auto& [answer, time, points] :
         {Case{Answer("Banana"), Seconds(10), {1, 0, 0, 1, 1}}, Case{Answer("apple", 1), Seconds(2.9), {1, 1, 1, 0, 1}},
          Case{Answer("Cherry"), Seconds(3), {1, 0, 0, 0, 1}},
          Case{Answer("banana split"), Seconds(-1), {1, 0, 0, 0, 1}}}) {
        // Each case starts from nothing, so the points read below come from this one answer.
        User() = ChallengeEventUserData();
        Events().SubmitAnswer(answer, time);
        std::vector<int> got;
        for (const ChallengeEventConfig& event : events) {
            got.push_back(Events().GetUserData(event).Progress);
        }
        EXPECT_EQ(got, points) << answer.answer << " at " << time.count();
    }
}

TEST_F(ChallengeEventsTest, AnObjectiveIsPaidOnceWhenReachedAndAnOwnedLimitedItemBecomesCoins) {
    auto event = Template(ChallengeEventType::GoodAnswer);
    event.Objective2Reward = "AvatarImage_Brain";
    event.Objective3Reward = "AvatarFrame_Queen";
    Use({Cycle("good", {event})});
    const ChallengeEventConfig running = Events().GetAvailableEventConfigs().at(0);
    // Both items are owned before anything is claimed, which is what makes the second objective
    // pay coins instead of its image.
    Items().Add("AvatarImage_Brain", 1);
    Items().Add("AvatarFrame_Queen", 1);
    const int coins = Items().GetItemQuantity("currency");

    EXPECT_TRUE(Events().ClaimAvailableReward().empty());
    // 35 points pass the first two objectives, at 10 and 30, but not the third at 60.
    User().Get(running.id).Progress = 35;
    const auto firstTwo = Events().ClaimAvailableReward();
    ASSERT_EQ(firstTwo.size(), 2U);
    EXPECT_EQ(firstTwo[0].yieldItem->id, "currency");
    EXPECT_EQ(firstTwo[1].yieldItem->id, "currency");
    // Each of the two pays 100 coins: the first as its normal reward, the second in place of the
    // image already owned.
    EXPECT_EQ(Items().GetItemQuantity("currency"), coins + 200);
    EXPECT_TRUE(Events().ClaimAvailableReward().empty());

    // The frame evolves, so it is given again.
    User().Get(running.id).Progress = 60;
    const auto third = Events().ClaimAvailableReward();
    ASSERT_EQ(third.size(), 1U);
    EXPECT_EQ(third[0].yieldItem->id, "AvatarFrame_Queen");
    EXPECT_EQ(Items().GetItemQuantity("AvatarFrame_Queen"), 2);
    EXPECT_TRUE(Events().ClaimAvailableReward().empty());
    EXPECT_TRUE(User().Get(running.id).ClaimedObjective3);
}

TEST_F(ChallengeEventsTest, AnObjectiveTheDiskRefusesStaysDueAndIsPaidOnceWhenThereIsRoom) {
    Use({Cycle("good", {Template(ChallengeEventType::GoodAnswer)})});
    const ChallengeEventConfig running = Events().GetAvailableEventConfigs().at(0);
    const int coins = Items().GetItemQuantity("currency");
    User().Get(running.id).Progress = 35;
    {
        // While the disk refuses, a claim must change nothing: no coins and no mark, with the
        // points kept. Coins without the mark would be paid twice, and a mark without the coins
        // would lose the reward.
        const auto fault = FullDiskWithoutJournal();
        EXPECT_TRUE(Events().ClaimAvailableReward().empty());
        EXPECT_EQ(Items().GetItemQuantity("currency"), coins);
        EXPECT_FALSE(User().Get(running.id).ClaimedObjective1);
        EXPECT_EQ(User().Get(running.id).Progress, 35);
    }
    // The writes that were held back go through first; then the same 35 points pay both
    // objectives, once.
    FailedWrites::Get().Retry();
    EXPECT_EQ(Events().ClaimAvailableReward().size(), 2U);
    EXPECT_TRUE(Events().ClaimAvailableReward().empty());
    const int paid = Items().GetItemQuantity("currency");
    EXPECT_GT(paid, coins);
    // Rebooting reads the state back from disk, so coins or marks that were only in memory would
    // show up as missing.
    Reboot();
    EXPECT_EQ(Items().GetItemQuantity("currency"), paid);
    EXPECT_TRUE(User().Get(running.id).ClaimedObjective2) << "the marks reached the disk with the coins";
}

TEST_F(ChallengeEventsTest, ThePointsOfEveryAnswerAndTheClaimThatFollowsReachTheDisk) {
    const std::vector cycles{Cycle("good", {Template(ChallengeEventType::GoodAnswer)})};
    Use(cycles);
    const ChallengeEventConfig running = Events().GetAvailableEventConfigs().at(0);
    // Twelve different texts give one point each, and the reboot follows at once, with no wait for
    // the writes.
    for (int answer = 0; answer < 12; ++answer) {
        Events().SubmitAnswer(Answer(fmt::format("answer {}", answer)), Seconds(10));
    }
    Reboot();
    EXPECT_EQ(User().Get(running.id).Progress, 12);
    // The test's own cycles are put back after the reboot. The 12 points are still in the record,
    // and the claim below builds on them.
    Use(cycles);

    // Points still on their way to the disk do not overtake the claim, nor the claim them.
    Events().SubmitAnswer(Answer("one more"), Seconds(10));
    // With 13 points only the first objective, at 10, is reached; the second needs 30.
    EXPECT_EQ(Events().ClaimAvailableReward().size(), 1U);
    Events().SubmitAnswer(Answer("and another"), Seconds(10));
    Reboot();
    // 12 points before the first reboot, one before the claim and one after it make 14. A late
    // write of older points would lower this or clear the mark checked next.
    EXPECT_EQ(User().Get(running.id).Progress, 14);
    EXPECT_TRUE(User().Get(running.id).ClaimedObjective1);
}

TEST_F(ChallengeEventsTest, AnUnknownRewardTierPaysNothingAndStaysUnclaimed) {
    auto event = Template(ChallengeEventType::GoodAnswer);
    event.Objective1Reward = "no_such_tier";
    Use({Cycle("good", {event})});
    const ChallengeEventConfig running = Events().GetAvailableEventConfigs().at(0);
    // 10 points are exactly enough for the first objective, so the empty result comes from the
    // unknown tier and not from missing points.
    User().Get(running.id).Progress = 10;
    EXPECT_TRUE(Events().ClaimAvailableReward().empty());
    EXPECT_FALSE(User().Get(running.id).ClaimedObjective1);
    EXPECT_TRUE(TestLog::Contains("no reward for objective 1"));
}

// The bar's figures are worked out from the event and the points alone, so this test needs no
// booted game.
TEST(ChallengeEventProgressbarTest, TheBarShowsAtMostTheTotalAndASliverWhenEmpty) {
    ChallengeEventConfig event{{.Objective1 = 10, .Objective2 = 20, .Objective3 = 30}};
    struct Case {
        int progress;
        int shown;
        float value;
    };
    // The total is 10 + 20 + 30 = 60. No points still fill 0.05 of the bar, 30 points fill half,
    // and 75 are shown as 60 on a full bar.
    for (const auto& [progress, shown, value] : {Case{0, 0, 0.05F}, Case{30, 30, 0.5F}, Case{75, 60, 1}}) {
        const ChallengeEventData data{.Progress = progress};
        EXPECT_EQ(ChallengeEventProgressbar::ShownProgress(event, data), shown) << progress;
        EXPECT_FLOAT_EQ(ChallengeEventProgressbar::BarValue(event, data), value) << progress;
    }
    // On a bar 300 wide the objectives stand at 48.33, 145 and 290.
    const auto positions = ChallengeEventProgressbar::IndicatorPositions(event);
    // Each position is the sum of the steps so far divided by the total: 10/60, 30/60 and 60/60.
    // Times 290 this gives 48.33, 145 and 290.
    EXPECT_NEAR(positions[0] * 290, 48.333, 0.01);
    EXPECT_NEAR(positions[1] * 290, 145, 0.01);
    EXPECT_NEAR(positions[2] * 290, 290, 0.01);
}

} // namespace
} // namespace plinkary

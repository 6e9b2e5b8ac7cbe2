/*
 * Checks the tournament calendar as plain calculation, without booting the game. Most tests ask a
 * schedule about days counted from one fixed start, so that phases, remaining times and actual
 * dates can be worked out by hand. The configuration tests instead set the game's clock through
 * Sample, because choosing the active tournament takes no time argument.
 */
#include "core/time/TimeSystem.h"
#include "engine/Engine.h"
#include "progression/tournament/TournamentConfig.h"
#include "progression/tournament/TournamentTimeText.h"

#include <gtest/gtest.h>

namespace plinkary {
namespace {

// The same instant as the text in Defaults, so Day(0) is the moment of the announcement.
const DateTime start(2026, 3, 1);

/// The clock's settings live with the engine.
class TournamentScheduleTest : public testing::Test {
protected:
    Engine engine;
};

// The durations keep their defaults, which the cases below pin down: announced on day 0, active
// from day 2, over on day 9, and repeated after 365 days.
TournamentTime Defaults() {
    return {.announcementStartTime = "2026-03-01T00:00:00+00"};
}

DateTime Day(double days) {
    return start.AddDays(days);
}

TEST_F(TournamentScheduleTest, PhasesRepeatEveryCycle) {
    const TournamentTime time = Defaults();
    struct Case {
        double day;
        bool available, active;
        int cycle;
    };
    // A phase includes its first instant and excludes its end: day 2 is active, day 9 is not even
    // available. A day before the start counts as cycle 0.
    for (const Case& c : std::vector<Case>{{-1, false, false, 0},
                                           {0, true, false, 0},
                                           {1, true, false, 0},
                                           {2, true, true, 0},
                                           {8.99, true, true, 0},
                                           {9, false, false, 0},
                                           {364, false, false, 0},
                                           {365, true, false, 1},
                                           {367, true, true, 1}}) {
        SCOPED_TRACE(c.day);
        EXPECT_EQ(time.IsTournamentAvailable(Day(c.day)), c.available);
        EXPECT_EQ(time.IsTournamentActive(Day(c.day)), c.active);
        EXPECT_EQ(time.GetTournamentCycle(Day(c.day)), c.cycle);
    }
}

TEST_F(TournamentScheduleTest, BeforeTheStartNothingRemains) {
    const TournamentTime time = Defaults();
    const DateTime justBefore = start - TimeSpan::FromTicks(1);
    // The result is zero and not the time to a phase that has yet to come.
    EXPECT_EQ(time.GetEndTimeRemaining(justBefore), TimeSpan());
    EXPECT_EQ(time.GetAnnouncementTimeRemaining(justBefore), TimeSpan());
    EXPECT_EQ(time.GetAnnouncementTimeRemaining(Day(0.5)), TimeSpan::FromDays(1.5));
    // Day 3 of the second cycle, with the end on day 9, leaves six days.
    EXPECT_EQ(time.GetEndTimeRemaining(Day(365 + 3)), TimeSpan::FromDays(6));
}

TEST_F(TournamentScheduleTest, TheOffsetMakesAnInstant) {
    TournamentTime east = Defaults();
    // Two in the morning at +02 is midnight UTC, and 19:00 at -05 is midnight UTC of the next day,
    // here across the end of a month.
    east.announcementStartTime = "2026-03-01T02:00:00+02";
    EXPECT_EQ(*east.GetAnnouncementStartTime(), start);
    TournamentTime west = Defaults();
    west.announcementStartTime = "2026-02-28T19:00:00-05";
    EXPECT_EQ(*west.GetAnnouncementStartTime(), start);
}

TEST_F(TournamentScheduleTest, AStartThatDoesNotParseOrAnEmptyCycleIsNeverAvailable) {
    // A date without time, a Z in place of a numeric offset, a month 13 and a plain word. Day 3
    // would be active with the default start, so the text alone decides.
    for (const std::string text : {"2026-03-01", "2026-03-01T00:00:00Z", "2026-13-01T00:00:00+00", "soon"}) {
        TournamentTime time = Defaults();
        time.announcementStartTime = text;
        EXPECT_FALSE(time.IsTournamentAvailable(Day(3))) << text;
    }
    TournamentTime empty = Defaults();
    // With no length at all a cycle contains no day, not even its own start.
    empty.announcementDuration = empty.tournamentDuration = empty.waitDuration = 0;
    EXPECT_FALSE(empty.IsTournamentAvailable(Day(0)));
}

TEST_F(TournamentScheduleTest, ActualDatesFollowTheCycleUnderWay) {
    const TournamentTime time = Defaults();
    EXPECT_EQ(time.GetActualStartTime(Day(365 * 2 + 4)), Day(365 * 2 + 2));
    EXPECT_EQ(time.GetActualEndTime(Day(365 * 2 + 4)), Day(365 * 2 + 9));
    // Past half of the wait, the next cycle's.
    EXPECT_EQ(time.GetActualStartTime(Day(200)), Day(365 + 2));

    // Announcement and active phase longer than half the cycle: the running one keeps its own dates.
    TournamentTime longRun{.announcementStartTime = "2026-03-01T00:00:00+00",
                           .announcementDuration = 2,
                           .tournamentDuration = 10,
                           .waitDuration = 8};
    // This cycle lasts 20 days. Day 31 is day 11 of the second one, past its middle but still
    // active until day 12, so the start stays at day 22.
    EXPECT_EQ(longRun.GetActualStartTime(Day(20 + 11)), Day(20 + 2));
}

// The game's clock stands at noon on day 10.
Tournament Sample(std::string id, double announcedDaysAgo) {
    // Announced 3 days ago means active now, while 100 days ago means deep in the wait. Three
    // rewards are given because a tournament with fewer is left out.
    TimeSystem::SetCloudTimeNow(Day(10.5));
    Tournament tournament{.id = std::move(id), .rewards = {{"currency", 1}, {"star", 1}, {"currency", 2}}};
    tournament.time.announcementStartTime = Day(10.5 - announcedDaysAgo).ToString("yyyy-MM-ddTHH:mm:ss+00");
    return tournament;
}

TEST_F(TournamentScheduleTest, TheNextTournamentFollowsTheActiveOneRoundTheList) {
    TournamentConfig config;
    config.items = {Sample("a", 100), Sample("b", 100), Sample("c", 3)};
    ASSERT_EQ(config.GetCurrentActiveTournament(), &config.items[2]);
    // The active one is last in the list, so the search wraps round to the first.
    EXPECT_EQ(config.GetNextActiveTournament(), &config.items[0]);

    config.items.pop_back();
    // With "c" gone none is active, so there is nothing to follow.
    EXPECT_EQ(config.GetNextActiveTournament(), nullptr);

    config.items = {Sample("only", 3)};
    // A lone active tournament is followed by itself.
    EXPECT_EQ(config.GetNextActiveTournament(), &config.items[0]);
}

TEST_F(TournamentScheduleTest, TournamentsThatCannotBePlayedAreLeftOut) {
    TournamentConfig config;
    config.items = {Sample("shortOfPrizes", 3), Sample("ok", 3)};
    config.items[0].rewards.pop_back();
    EXPECT_EQ(config.Get("shortOfPrizes"), nullptr);
    EXPECT_EQ(config.GetCurrentActiveTournament(), &config.items[1]);
    // It is hidden from lookups but still reported by id.
    EXPECT_EQ(config.UnplayableIds(), std::vector<std::string>{"shortOfPrizes"});
}

TEST_F(TournamentScheduleTest, DifficultyByFrameLevelStaysWithinTheList) {
    TournamentConfig config;
    // An empty list falls back to one half. With three entries level 1 takes the first, and levels
    // 0 and 9 are held to the two ends.
    EXPECT_EQ(config.GetTargetWinRateByFrameLevel(1), 0.5f);
    config.tournamentDifficulties = {0.1f, 0.2f, 0.3f};
    EXPECT_EQ(config.GetTargetWinRateByFrameLevel(0), 0.1f);
    EXPECT_EQ(config.GetTargetWinRateByFrameLevel(1), 0.1f);
    EXPECT_EQ(config.GetTargetWinRateByFrameLevel(2), 0.2f);
    EXPECT_EQ(config.GetTargetWinRateByFrameLevel(9), 0.3f);
    // Equal bounds leave the random choice a single value.
    config.botResponseTimeInMinute = {5, 5};
    EXPECT_EQ(config.GetBotRandomResponseMinute(), 5);
}

TEST_F(TournamentScheduleTest, PopupTitlesByDay) {
    // A bound of -1 is open, so day 1 fits "up to 2" and day 3 fits "from 3". A day that no title
    // covers gives an empty text.
    TournamentPopupConfig popup{.Titles = {{-1, 2, "early"}, {3, -1, "late"}}};
    EXPECT_EQ(popup.GetCorrectTitle(1), "early");
    EXPECT_EQ(popup.GetCorrectTitle(3), "late");
    popup.Titles = {{1, 2, "only"}};
    EXPECT_EQ(popup.GetCorrectTitle(3), "");
    EXPECT_EQ(popup.GetRandomBodyAndTextCombination().first, "");
}

TEST_F(TournamentScheduleTest, TimeTexts) {
    const auto span = [](int days, int hours, int minutes) {
        return TimeSpan::FromDays(days) + TimeSpan::FromHours(hours) + TimeSpan::FromMinutes(minutes);
    };
    EXPECT_EQ(TournamentTimeText::TimeLeft(span(3, 4, 0)), "3 Days, 4 Hours Left");
    EXPECT_EQ(TournamentTimeText::TimeLeft(span(1, 1, 0)), "1 Day, 1 Hour Left");
    // Below one day the text changes to hours and minutes and ends in a space, which the
    // comparison includes. Zero hours take the singular.
    EXPECT_EQ(TournamentTimeText::TimeLeft(span(0, 5, 1)), "5 Hours, 1 Minute Left ");
    EXPECT_EQ(TournamentTimeText::TimeLeft(span(0, 0, 30)), "0 Hour, 30 Minutes Left ");
    EXPECT_EQ(TournamentTimeText::StartsIn(span(1, 2, 0)), "Starts In 1 Day, 2 Hours");
    EXPECT_EQ(TournamentTimeText::StartsIn(span(0, 1, 1)), "Starts In 1 Hour, 1 Minute");
}

} // namespace
} // namespace plinkary

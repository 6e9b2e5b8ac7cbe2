/*
 * Checks the arithmetic of the round's clock, in which extra time is spent before the main time.
 */
#include "round/screen/clock/RoundClock.h"

#include <gtest/gtest.h>

namespace plinkary {
namespace {

TEST(RoundClockTest, AddedTimeStopsAtAFullBarUnlessTheBarStretches) {
    RoundClock clock;
    clock.Drain(5s);
    clock.AddTime(15s);
    // Of the default 45s, 40 are left; 5 of the 15 added fill the bar and the rest is dropped.
    EXPECT_EQ(clock.ExtraTime(), 5s);
    EXPECT_EQ(clock.TotalFill(), 1);

    clock.SetDuration(15s);
    clock.Drain(5s);
    clock.StretchBy(15s);
    EXPECT_EQ(clock.Duration(), 25s);
    // SetDuration starts afresh: 10s left plus 15 make a bar of 25, and 10/25 is 0.4.
    EXPECT_DOUBLE_EQ(clock.MainFill(), 0.4);
}

TEST(RoundClockTest, ExtraTimeDrainsFirstAndALongStepCarriesOverIntoTheMainTime) {
    RoundClock clock;
    clock.ReserveOpening(5s);
    clock.Drain(3s);
    EXPECT_TRUE(clock.IsInOpening());
    EXPECT_DOUBLE_EQ(clock.MainFill(), 40.0 / 45);

    clock.Drain(20s);
    EXPECT_FALSE(clock.IsInOpening());
    // The last 2s of the opening go first, then 18 of the main 40.
    EXPECT_EQ(clock.TimeLeft(), 22s);

    clock.Drain(1h);
    EXPECT_TRUE(clock.IsUp());
    EXPECT_EQ(clock.ShownSeconds(), 0);
}

TEST(RoundClockTest, APeersSenselessTimesLeaveAClockThatRunsOut) {
    for (const auto [duration, opening] : {std::pair(0s, 5s), {-3s, 0s}, {10s, 99s}, {10s, -1s}}) {
        RoundClock clock;
        clock.SetDuration(duration);
        clock.ReserveOpening(opening);
        // A NaN from a zero duration would fail both comparisons.
        EXPECT_TRUE(clock.TotalFill() >= 0 && clock.TotalFill() <= 1);
        clock.Drain(10s);
        EXPECT_TRUE(clock.IsUp());
    }
}

} // namespace
} // namespace plinkary

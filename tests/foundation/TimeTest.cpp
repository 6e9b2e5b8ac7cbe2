/*
 * Checks dates, time spans and the device clock against fixed expectations. The fixture replaces
 * the clock's source and zone before each test and puts the defaults back afterwards, because both
 * are static state that would otherwise leak into later tests. The tests then cover calendar
 * arithmetic, saturation, parsing, zones and display texts.
 */
#include "foundation/time/DateTimeUtil.h"
#include "foundation/time/DeviceClock.h"

#include <gtest/gtest.h>

namespace plinkary {
namespace {

class Time : public testing::Test {
protected:
    Time() {
        // With the zone two hours ahead, 23:00 UTC on 1 January is 01:00 on 2 January on the
        // device, so a mix-up of the two changes even the date.
        DeviceClock::SetSource([] { return DateTime(1970, 1, 1, 23); });
        DeviceClock::SetUtcOffset(TimeSpan::FromHours(2));
    }
    ~Time() override {
        DeviceClock::SetSource({});
        DeviceClock::SetUtcOffset({});
    }
};

TEST_F(Time, FollowsTheCalendar) {
    const DateTime leapDay(2024, 2, 29, 13, 5, 9);
    EXPECT_EQ(leapDay.Ticks(), 638'448'087'090'000'000);
    EXPECT_EQ(leapDay.DayOfYear(), 60);
    EXPECT_EQ(leapDay.ToString("ddd d MMMM yy 'at' h:mm tt"), "Thu 29 February 24 at 1:05 PM");
    // 2025 has no 29 February, so the day is cut back to the 28th.
    EXPECT_EQ(leapDay.AddYears(1), DateTime(2025, 2, 28, 13, 5, 9));
    EXPECT_EQ(DateTime(1969, 12, 31, 12).Day(), 31);
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
}

TEST_F(Time, SaturatesInsteadOfOverflowing) {
    EXPECT_EQ(DateTime().AddDays(-1), DateTime::MinValue());
    EXPECT_EQ(DateTime::FromUnixSeconds(INT64_MAX).ToIso8601(), "9999-12-31T23:59:59.9999999Z");
    EXPECT_EQ(TimeSpan::MaxValue() + TimeSpan::FromDays(1e300), TimeSpan::MaxValue());
}

TEST_F(Time, ReadsCommonForms) {
    // An offset in the text is converted to the device's zone: 23:00 at -01:30 is 00:30 UTC the
    // next day, hence 02:30 at +02:00. Texts without a zone keep their time, and slashed dates
    // that start with two digits read the month first.
    const std::pair<const char*, const char*> cases[] = {{"0001-01-01T00:00:00", "0001-01-01T00:00:00"},
                                                         {"2024-03-03T10:15:00.25Z", "2024-03-03T10:15:00.25Z"},
                                                         {"2024-03-03T23:00:00-01:30", "2024-03-04T02:30:00+02:00"},
                                                         {" 2024/3/4 ", "2024-03-04T00:00:00"},
                                                         {"03/04/2024 12:30 AM", "2024-03-04T00:30:00"}};
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(DateTime::Parse(text).ToIso8601(), expected);
    }
    for (const char* text : {"", "soon", "2024-13-01", "2024-03-03T25:00", "2024-03-03 x"}) {
        EXPECT_FALSE(DateTime::TryParse(text)) << text;
    }
    EXPECT_EQ(DateTime::TryParseExact("04.03.2024 7", "dd.MM.yyyy H"), DateTime(2024, 3, 4, 7));
    // "dd" insists on two digits, while the single "H" above accepts 7.
    EXPECT_FALSE(DateTime::TryParseExact("4.03.2024", "dd.MM.yyyy"));

    for (const char* text : {"00:00:00", "-3.04:05:06.5000000"}) {
        EXPECT_EQ(TimeSpan::TryParse(text).value().ToString(), text);
    }
    EXPECT_FALSE(TimeSpan::TryParse("24:00"));
}

TEST_F(Time, TheDeviceClockHasAZone) {
    EXPECT_EQ(DeviceClock::Now().ToUniversalTime(), DeviceClock::UtcNow());
    EXPECT_FALSE(DateTimeUtil::IsSameDate(DeviceClock::Now(), DeviceClock::UtcNow()));
    // This one counts from the local time, 25 hours after the epoch, and the next from UTC, 23
    // hours after it.
    EXPECT_EQ(DateTimeUtil::TimeSinceEpoch(), 25 * 3600);
    EXPECT_EQ(DateTimeEx::ToUTCUnixTimestamp(), 23 * 3600);
}

TEST_F(Time, WritesCountDownsAndShortDates) {
    // Fractions of a second are cut off, not rounded up.
    EXPECT_EQ(DateTimeUtil::GetTimeString(TimeSpan::FromSeconds(59.9)), "00:00:59");
    // 90,061 seconds are 86,400 + 3,600 + 60 + 1.
    EXPECT_EQ(DateTimeUtil::GetTimeString(90'061), "1 day 01:01:01");
    EXPECT_EQ(DateTimeUtil::GetTimeString(172'800), "2 days 00:00:00");
    EXPECT_EQ(DateTimeEx::FormatTime(DateTime(2024, 3, 3)), "Mar 3rd");
}

} // namespace
} // namespace plinkary

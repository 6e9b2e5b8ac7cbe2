/*
 * Offers day comparison, count-down texts and Unix timestamps as thin wrappers over DateTime,
 * TimeSpan and DeviceClock. Timestamps are taken from the reading without zone conversion, so the
 * kind of the value passed in matters to the caller.
 */
#include "foundation/time/DateTimeUtil.h"

#include "foundation/text/Format.h"
#include "foundation/text/Numbers.h"
#include "foundation/time/DeviceClock.h"

namespace plinkary {

std::int64_t DateTimeUtil::TimeSinceEpoch() {
    return DeviceClock::Now().ToUnixSeconds();
}

bool DateTimeUtil::IsSameDate(DateTime dt1, DateTime dt2) {
    // Kinds are ignored: a UTC and a local value are compared by the dates they show, not by
    // instant.
    return dt1.Date() == dt2.Date();
}

std::string DateTimeUtil::GetTimeString(std::int64_t remainSeconds) {
    return GetTimeString(std::chrono::seconds(remainSeconds));
}

std::string DateTimeUtil::GetTimeString(TimeSpan span) {
    // 90061 seconds are one day, one hour, one minute and one second, so the prefix is "1 day ".
    // Spans under a day get no prefix.
    const std::string prefix = span.Days() <= 0 ? "" : Format(span.Days() == 1 ? "{0} day " : "{0} days ", span.Days());
    return Format("{0}{1:00}:{2:00}:{3:00}", prefix, span.Hours(), span.Minutes(), span.Seconds());
}

std::int64_t DateTimeEx::ToUTCUnixTimestamp(DateTime dateTime) {
    return dateTime.ToUnixSeconds();
}

std::int64_t DateTimeEx::ToUTCUnixTimestamp() {
    return DeviceClock::UtcNow().ToUnixSeconds();
}

DateTime DateTimeEx::FromUTCUnixTimestamp(std::int64_t unixTimestamp) {
    return DateTime::FromUnixSeconds(unixTimestamp);
}

DateTime DateTimeEx::FromUTCUnixTimestampMillis(std::int64_t unixTimestampMillis) {
    return DateTime::FromUnixMilliseconds(unixTimestampMillis);
}

std::string DateTimeEx::FormatTime(DateTime time) {
    return time.ToString("MMM d") + ToOrdinal(time.Day());
}

} // namespace plinkary

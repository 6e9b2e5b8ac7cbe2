#pragma once

#include "foundation/time/DateTime.h"

namespace plinkary {

/// Day comparison and count-down texts.
namespace DateTimeUtil {

/// Whole seconds from 1970 to the device's local wall-clock time.
std::int64_t TimeSinceEpoch();
bool IsSameDate(DateTime dt1, DateTime dt2);
/// "00:00:59", "1 day 01:01:01", "2 days 00:00:00".
std::string GetTimeString(std::int64_t remainSeconds);
std::string GetTimeString(TimeSpan span);

} // namespace DateTimeUtil

/// Unix timestamps and short English dates.
namespace DateTimeEx {

std::int64_t ToUTCUnixTimestamp(DateTime dateTime);
std::int64_t ToUTCUnixTimestamp();
DateTime FromUTCUnixTimestamp(std::int64_t unixTimestamp);
DateTime FromUTCUnixTimestampMillis(std::int64_t unixTimestampMillis);
/// "Mar 3rd".
std::string FormatTime(DateTime time);

} // namespace DateTimeEx

} // namespace plinkary

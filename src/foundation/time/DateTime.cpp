/*
 * Turns calendar dates into ticks and back, and moves readings between UTC and the device's local
 * time. std::chrono does the calendar work in days counted from 1970, and year, month and day are
 * worked out from the ticks on each call. Zone conversion asks DeviceClock for the offset, so it
 * follows an override set there.
 */
#include "foundation/time/DateTime.h"

#include "foundation/time/DeviceClock.h"

#include <algorithm>
#include <stdexcept>

namespace plinkary {
namespace {

namespace chrono = std::chrono;

chrono::year_month_day CalendarDate(DateTime time) {
    return chrono::sys_days(chrono::days((time.Date() - DateTime::UnixEpoch()).Days()));
}

bool InRange(int value, int first, int last) {
    return value >= first && value <= last;
}

} // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) : _kind(kind) {
    // The year and month are checked before DaysInMonth runs, since chrono specifies no last day
    // for an invalid month.
    if (!InRange(year, 1, 9999) || !InRange(month, 1, 12) || !InRange(day, 1, DaysInMonth(year, month)) ||
        !InRange(hour, 0, 23) || !InRange(minute, 0, 59) || !InRange(second, 0, 59)) {
        throw std::out_of_range("No such date or time");
    }
    const chrono::sys_days date = chrono::year(year) / month / day;
    const auto time = chrono::hours(hour) + chrono::minutes(minute) + chrono::seconds(second);
    _ticks = (UnixEpoch() + date.time_since_epoch() + time).Ticks();
}

int DateTime::DaysInMonth(int year, int month) {
    return static_cast<int>(static_cast<unsigned>((chrono::year(year) / month / chrono::last).day()));
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDate(*this).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDate(*this).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDate(*this).day()));
}

int DateTime::DayOfYear() const {
    return (*this - DateTime(Year(), 1, 1)).Days() + 1;
}

DateTime DateTime::AddMonths(int months) const {
    // Counts months from year 0. January 31, 2024 plus one month gives 2024 * 12 + 0 + 1 = 24289,
    // which splits into year 2024 and month 2, and day 31 is cut to 29. Index 12 is January of
    // year 1, the earliest month allowed.
    const std::int64_t index = std::int64_t{Year()} * 12 + Month() - 1 + months;
    if (index < 12 || index >= 10'000 * 12) {
        return (months < 0 ? MinValue() : MaxValue()).WithKind(_kind);
    }
    const auto year = static_cast<int>(index / 12);
    const auto month = static_cast<int>(index % 12) + 1;
    return DateTime(year, month, std::min(Day(), DaysInMonth(year, month))).WithKind(_kind) + TimeOfDay();
}

DateTime DateTime::ToUniversalTime() const {
    if (_kind == DateTimeKind::Utc) {
        return *this;
    }
    // The offset depends on the instant being sought, so a first guess picks the side of a daylight-saving change.
    const DateTime guess = *this - DeviceClock::UtcOffsetAt(*this);
    // Suppose the offset goes from +1 to +2 hours at 01:00 UTC. The local reading 01:30 first gets
    // +2, so the guess is 23:30 the day before; the offset there is +1, which gives the right
    // answer, 00:30 UTC.
    return (*this - DeviceClock::UtcOffsetAt(guess)).WithKind(DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (_kind == DateTimeKind::Local) {
        return *this;
    }
    return (*this + DeviceClock::UtcOffsetAt(*this)).WithKind(DateTimeKind::Local);
}

} // namespace plinkary

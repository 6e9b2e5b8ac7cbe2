#pragma once

#include "foundation/time/TimeSpan.h"

namespace plinkary {

enum class DateTimeKind { Unspecified, Utc, Local };

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A clock reading in ticks of 100 ns since 0001-01-01 00:00, with a note of whose clock it is.
/// Comparison and subtraction use the reading alone; arithmetic saturates at the years 1 and 9999.
class DateTime {
public:
    constexpr DateTime() = default;

    /// Throws std::out_of_range for a date or time that does not exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static constexpr DateTime FromTicks(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified) {
        DateTime time;
        time._ticks = ticks < 0 ? 0 : ticks > MaxTicks ? MaxTicks : ticks;
        time._kind = kind;
        return time;
    }
    static constexpr DateTime MinValue() { return {}; }
    static constexpr DateTime MaxValue() { return FromTicks(MaxTicks); }
    static constexpr DateTime UnixEpoch() { return FromTicks(719'162 * TimeSpan::TicksPerDay, DateTimeKind::Utc); }
    static constexpr DateTime FromUnixSeconds(std::int64_t value) { return UnixEpoch() + std::chrono::seconds(value); }
    static constexpr DateTime FromUnixMilliseconds(std::int64_t value) {
        return UnixEpoch() + std::chrono::milliseconds(value);
    }
    static constexpr DateTime FromTimePoint(std::chrono::system_clock::time_point point) {
        return UnixEpoch() + point.time_since_epoch();
    }
    static int DaysInMonth(int year, int month);

    /// Reads ISO 8601, "yyyy/MM/dd" or "MM/dd/yyyy", each with an optional time. "Z" gives a UTC value, a numeric
    /// offset gives that instant in local time, and no zone gives an unspecified one.
    static std::optional<DateTime> TryParse(std::string_view text);
    /// Reads text laid out by a pattern as ToString takes it (the numeric fields and "tt").
    static std::optional<DateTime> TryParseExact(std::string_view text, std::string_view pattern);
    /// As TryParse, but throws std::invalid_argument.
    static DateTime Parse(std::string_view text);

    constexpr std::int64_t Ticks() const { return _ticks; }
    constexpr DateTimeKind Kind() const { return _kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfYear() const;
    constexpr plinkary::DayOfWeek DayOfWeek() const {
        return static_cast<plinkary::DayOfWeek>((_ticks / TimeSpan::TicksPerDay + 1) % 7);
    }
    constexpr int Hour() const { return TimeOfDay().Hours(); }
    constexpr int Minute() const { return TimeOfDay().Minutes(); }
    constexpr int Second() const { return TimeOfDay().Seconds(); }
    constexpr int Millisecond() const { return TimeOfDay().Milliseconds(); }
    constexpr TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(_ticks % TimeSpan::TicksPerDay); }
    constexpr DateTime Date() const { return *this - TimeOfDay(); }

    constexpr DateTime AddMilliseconds(double value) const { return *this + TimeSpan::FromMilliseconds(value); }
    constexpr DateTime AddSeconds(double value) const { return *this + TimeSpan::FromSeconds(value); }
    constexpr DateTime AddMinutes(double value) const { return *this + TimeSpan::FromMinutes(value); }
    constexpr DateTime AddHours(double value) const { return *this + TimeSpan::FromHours(value); }
    constexpr DateTime AddDays(double value) const { return *this + TimeSpan::FromDays(value); }
    /// A day that the target month lacks becomes its last day.
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const { return AddMonths(years * 12); }

    /// The same reading under another kind.
    constexpr DateTime WithKind(DateTimeKind kind) const { return FromTicks(_ticks, kind); }
    /// An unspecified value counts as local.
    DateTime ToUniversalTime() const;
    /// An unspecified value counts as UTC.
    DateTime ToLocalTime() const;

    /// These two take the reading as it is, without zone conversion.
    constexpr std::int64_t ToUnixSeconds() const { return (*this - UnixEpoch()).WholeSeconds(); }
    constexpr std::int64_t ToUnixMilliseconds() const {
        return (*this - UnixEpoch()).Ticks() / TimeSpan::TicksPerMillisecond;
    }

    /// Fields: yyyy yy, M MM MMM MMMM, d dd ddd dddd, H HH h hh, m mm, s ss, f to fffffff, tt; names are English.
    /// Anything else, and text in single quotes or after a backslash, is copied.
    std::string ToString(std::string_view pattern = "MM/dd/yyyy HH:mm:ss") const;
    /// "2024-03-03T10:15:00[.fffffff][Z|+01:00]", which is also the JSON form.
    std::string ToIso8601() const;

    friend constexpr DateTime operator+(DateTime time, TimeSpan span) {
        return FromTicks((TimeSpan::FromTicks(time._ticks) + span).Ticks(), time._kind);
    }
    friend constexpr DateTime operator-(DateTime time, TimeSpan span) { return time + -span; }
    friend constexpr TimeSpan operator-(DateTime a, DateTime b) { return TimeSpan::FromTicks(a._ticks - b._ticks); }
    constexpr DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    constexpr DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
    friend constexpr bool operator==(DateTime a, DateTime b) { return a._ticks == b._ticks; }
    friend constexpr auto operator<=>(DateTime a, DateTime b) { return a._ticks <=> b._ticks; }

private:
    static constexpr std::int64_t MaxTicks = 3'652'059 * TimeSpan::TicksPerDay - 1;

    std::int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
};

} // namespace plinkary

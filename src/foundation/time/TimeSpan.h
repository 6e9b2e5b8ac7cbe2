/*
 * Keeps a signed count of ticks and does its arithmetic without wrapping. Chrono durations and the
 * factories for double amounts pass through Round, which rounds and clamps, while addition clamps
 * in integers. The count stays between -MaxTicks and MaxTicks, so negation, Abs and subtraction
 * can't overflow. Readers come in two kinds: components such as Hours, which give what is left
 * after the larger units, and totals such as TotalHours, which give the whole span in one unit.
 */
#pragma once

#include "foundation/time/Seconds.h"

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace plinkary {

/// A length of calendar time in ticks of 100 ns. Any std::chrono duration converts to it; overflow saturates.
class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;

    // Implicit, so a chrono value can be passed where a TimeSpan is expected. The product is
    // formed in long double before the division, which avoids integer overflow and keeps the
    // fraction for Round: 150 ns gives 1.5 and so 2 ticks.
    template <class Rep, class Period>
    constexpr TimeSpan(std::chrono::duration<Rep, Period> duration)
        : _ticks(Round(static_cast<long double>(duration.count()) * Period::num * TicksPerSecond / Period::den)) {}

    static constexpr TimeSpan Zero() { return {}; }
    static constexpr TimeSpan MaxValue() { return FromTicks(MaxTicks); }
    static constexpr TimeSpan FromTicks(std::int64_t ticks) {
        TimeSpan span;
        // INT64_MIN has no positive counterpart, so it is raised by one tick to keep negation
        // valid.
        span._ticks = ticks < -MaxTicks ? -MaxTicks : ticks;
        return span;
    }
    static constexpr TimeSpan FromMilliseconds(double value) { return FromTicks(TicksPerMillisecond) * value; }
    static constexpr TimeSpan FromSeconds(double value) { return FromTicks(TicksPerSecond) * value; }
    static constexpr TimeSpan FromMinutes(double value) { return FromTicks(TicksPerMinute) * value; }
    static constexpr TimeSpan FromHours(double value) { return FromTicks(TicksPerHour) * value; }
    static constexpr TimeSpan FromDays(double value) { return FromTicks(TicksPerDay) * value; }

    /// Reads "[-][d.]hh:mm[:ss[.fffffff]]", or a whole number of days.
    static std::optional<TimeSpan> TryParse(std::string_view text);

    constexpr std::int64_t Ticks() const { return _ticks; }
    constexpr int Days() const { return static_cast<int>(_ticks / TicksPerDay); }
    // Division truncates toward zero and the remainder keeps the sign, so minus 90 minutes reads
    // as -1 hour and -30 minutes.
    constexpr int Hours() const { return static_cast<int>(_ticks / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(_ticks / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(_ticks / TicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(_ticks / TicksPerMillisecond % 1000); }

    constexpr double TotalDays() const { return static_cast<double>(_ticks) / TicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(_ticks) / TicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(_ticks) / TicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(_ticks) / TicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(_ticks) / TicksPerMillisecond; }
    constexpr std::int64_t WholeSeconds() const { return _ticks / TicksPerSecond; }
    // The qualified name is needed because the Seconds method hides the type inside this class.
    constexpr plinkary::Seconds ToSeconds() const { return plinkary::Seconds(TotalSeconds()); }
    constexpr TimeSpan Abs() const { return _ticks < 0 ? -*this : *this; }

    /// "[-][d.]hh:mm:ss[.fffffff]", which is also the JSON form.
    std::string ToString() const;

    constexpr TimeSpan operator-() const { return FromTicks(-_ticks); }
    friend constexpr TimeSpan operator+(TimeSpan a, TimeSpan b) {
        // The bound is moved to the other side, so the test itself can't overflow.
        if (b._ticks > 0 && a._ticks > MaxTicks - b._ticks) {
            return MaxValue();
        }
        if (b._ticks < 0 && a._ticks < -MaxTicks - b._ticks) {
            return -MaxValue();
        }
        return FromTicks(a._ticks + b._ticks);
    }
    friend constexpr TimeSpan operator-(TimeSpan a, TimeSpan b) { return a + -b; }
    constexpr TimeSpan operator*(double factor) const {
        return FromTicks(Round(static_cast<long double>(_ticks) * factor));
    }
    constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    friend constexpr auto operator<=>(TimeSpan, TimeSpan) = default;

private:
    static constexpr std::int64_t MaxTicks = INT64_MAX;

    static constexpr std::int64_t Round(long double ticks) {
        constexpr auto limit = static_cast<long double>(MaxTicks);
        // Strict bounds keep the cast in range even where long double can't hold MaxTicks exactly
        // and rounds it up. Halves go away from zero: 2.5 gives 3 and -2.5 gives -3.
        if (ticks > -limit && ticks < limit) {
            return static_cast<std::int64_t>(ticks + (ticks < 0 ? -0.5L : 0.5L));
        }
        // NaN fails both comparisons and becomes zero.
        return ticks > 0 ? MaxTicks : ticks < 0 ? -MaxTicks : 0;
    }

    std::int64_t _ticks = 0;
};

} // namespace plinkary

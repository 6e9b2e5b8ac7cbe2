/*
 * Writes DateTime and TimeSpan values as text. A pattern is split into tokens by SplitTimePattern;
 * literal tokens are copied and the others go through FormatField, which picks digits or an
 * English name by the token's width. ToIso8601 builds on ToString and adds the fraction and zone
 * itself, because both depend on the value.
 */
#include "foundation/time/DateTime.h"
#include "foundation/time/DeviceClock.h"
#include "foundation/time/TimePattern.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace plinkary {
namespace {

constexpr std::array<std::string_view, 12> MonthNames{"January",   "February", "March",    "April",
                                                      "May",       "June",     "July",     "August",
                                                      "September", "October",  "November", "December"};
// The order must match the DayOfWeek enum, whose value is the index here.
constexpr std::array<std::string_view, 7> DayNames{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                   "Thursday", "Friday", "Saturday"};

std::string Padded(std::int64_t value, std::size_t width) {
    // The width is a minimum, so a longer number is written in full.
    return fmt::format("{:0{}}", value, width);
}

std::string NumberOrName(int number, std::string_view name, std::size_t width) {
    return width <= 2 ? Padded(number, width) : std::string(width == 3 ? name.substr(0, 3) : name);
}

std::string Fraction(std::int64_t ticks) {
    // The leading zeros carry the place value: 50 ms is 500,000 ticks and gives "0500000", from
    // which a three-letter field takes "050". Extra digits are cut, not rounded. Ticks must not be
    // negative, or a minus sign would appear among the digits.
    return Padded(ticks % TimeSpan::TicksPerSecond, 7);
}

std::string FormatField(DateTime time, TimePatternToken token) {
    switch (token.letter) {
    case 'y':
        return Padded(token.width <= 2 ? time.Year() % 100 : time.Year(), token.width);
    case 'M':
        return NumberOrName(time.Month(), MonthNames.at(static_cast<std::size_t>(time.Month() - 1)), token.width);
    case 'd':
        return NumberOrName(time.Day(), DayNames.at(static_cast<std::size_t>(time.DayOfWeek())), token.width);
    case 'H':
        return Padded(time.Hour(), token.width);
    case 'h':
        // Maps 0 to 12, 12 to 12 and 13 to 1, as a 12-hour clock has no zero.
        return Padded((time.Hour() + 11) % 12 + 1, token.width);
    case 'm':
        return Padded(time.Minute(), token.width);
    case 's':
        return Padded(time.Second(), token.width);
    case 'f':
        return Fraction(time.Ticks()).substr(0, token.width);
    default:
        return time.Hour() < 12 ? "AM" : "PM";
    }
}

} // namespace

std::string DateTime::ToString(std::string_view pattern) const {
    std::string text;
    for (const TimePatternToken token : SplitTimePattern(pattern)) {
        text += token.IsLiteral() ? std::string(1, token.letter) : FormatField(*this, token);
    }
    return text;
}

std::string DateTime::ToIso8601() const {
    std::string text = ToString("yyyy-MM-ddTHH:mm:ss");
    if (_ticks % TimeSpan::TicksPerSecond != 0) {
        text += "." + Fraction(_ticks);
        // The remainder is not zero, so a digit is always left after the point: ".0500000" becomes
        // ".05".
        text.erase(text.find_last_not_of('0') + 1);
    }
    if (_kind == DateTimeKind::Utc) {
        text += 'Z';
    } else if (_kind == DateTimeKind::Local) {
        // UtcOffsetAt expects a UTC time, so the local reading is converted first.
        const TimeSpan offset = DeviceClock::UtcOffsetAt(ToUniversalTime());
        // The sign is written apart from the absolute value, so an offset of minus 30 minutes
        // keeps it: "-00:30".
        text +=
            fmt::format("{}{:02}:{:02}", offset.Ticks() < 0 ? '-' : '+', offset.Abs().Hours(), offset.Abs().Minutes());
    }
    return text;
}

std::string TimeSpan::ToString() const {
    // Working on the absolute value puts a single sign in front: minus 36 hours is "-1.12:00:00".
    const TimeSpan length = Abs();
    std::string text = _ticks < 0 ? "-" : "";
    if (length.Days() != 0) {
        text += fmt::format("{}.", length.Days());
    }
    text += fmt::format("{:02}:{:02}:{:02}", length.Hours(), length.Minutes(), length.Seconds());
    if (_ticks % TicksPerSecond != 0) {
        text += "." + Fraction(length._ticks);
    }
    return text;
}

} // namespace plinkary

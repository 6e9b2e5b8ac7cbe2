/*
 * Reads dates, times and spans from text. TryParse passes one shrinking view through ReadDate,
 * ReadTimeOfDay and ApplyZone, while TryParseExact lets the pattern's tokens consume the text in
 * turn. Both collect raw numbers in Fields, and ToDateTime checks them at the end, so the readers
 * need no range checks of their own. Failure is an empty optional; only Parse turns it into an
 * exception.
 */
#include "foundation/text/Numbers.h"
#include "foundation/text/Regex.h"
#include "foundation/text/Strings.h"
#include "foundation/time/DateTime.h"
#include "foundation/time/TimePattern.h"

#include <algorithm>
#include <stdexcept>

namespace plinkary {
namespace {

/// The parts of a date and time as they were written, not yet checked.
struct Fields {
    // Parts that the text does not mention keep these defaults, so a pattern with only a time
    // gives a reading on 0001-01-01.
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    TimeSpan fraction;
    std::string meridiem;

    std::optional<DateTime> ToDateTime() const {
        int hourOfDay = hour;
        if (!meridiem.empty()) {
            const bool afternoon = EqualsNoCase(meridiem, "PM");
            if (hour > 12 || (!afternoon && !EqualsNoCase(meridiem, "AM"))) {
                return std::nullopt;
            }
            // The remainder turns 12 into 0 before the afternoon is added: 12 AM is 0, 12 PM is 12
            // and 3 PM is 15.
            hourOfDay = hour % 12 + (afternoon ? 12 : 0);
        }
        try {
            // The constructor does the range checks, so February 30 throws here and ends as an
            // empty result. The fraction is added afterwards because the constructor takes whole
            // seconds.
            return DateTime(year, month, day, hourOfDay, minute, second) + fraction;
        } catch (const std::out_of_range&) {
            return std::nullopt;
        }
    }
};

int NumberOrZero(std::string_view digits) {
    return ParseInt(digits).value_or(0);
}

TimeSpan FractionOfSecond(std::string digits) {
    // Pads or cuts to seven digits, the number of 100 ns ticks in a second written out: "5"
    // becomes 5,000,000 ticks, half a second, and an eighth digit is dropped. No digits give zero.
    digits.resize(7, '0');
    return TimeSpan::FromTicks(NumberOrZero(digits));
}

/// Takes the date off the front of the text.
bool ReadDate(std::string_view& text, Fields& fields) {
    // The two layouts cannot be confused, because one needs four digits before the first separator
    // and the other one or two. So "03/04/2024" is always March 4.
    static const Regex yearFirst(R"(^([0-9]{4})[-/]([0-9]{1,2})[-/]([0-9]{1,2}))");
    static const Regex monthFirst(R"(^([0-9]{1,2})[-/]([0-9]{1,2})[-/]([0-9]{4}))");
    const auto take = [&](const RegexMatch& date, std::size_t year, std::size_t month, std::size_t day) {
        fields.year = NumberOrZero(date.groups[year]);
        fields.month = NumberOrZero(date.groups[month]);
        fields.day = NumberOrZero(date.groups[day]);
        text.remove_prefix(date.Value().size());
        return true;
    };
    if (const auto date = yearFirst.Match(text)) {
        return take(*date, 1, 2, 3);
    }
    const auto date = monthFirst.Match(text);
    return date && take(*date, 3, 1, 2);
}

void ReadTimeOfDay(std::string_view& text, Fields& fields) {
    static const Regex pattern(R"(^(?:T| +)([0-9]{1,2}):([0-9]{2})(?::([0-9]{2})(?:\.([0-9]+))?)?(?: *([AaPp][Mm]))?)");
    // A missing time is no error. The text then stays as it is, and ApplyZone rejects whatever is
    // left that is not a zone.
    if (const auto time = pattern.Match(text)) {
        fields.hour = NumberOrZero(time->groups[1]);
        fields.minute = NumberOrZero(time->groups[2]);
        fields.second = NumberOrZero(time->groups[3]);
        fields.fraction = FractionOfSecond(time->groups[4]);
        fields.meridiem = time->groups[5];
        text.remove_prefix(time->Value().size());
    }
}

std::optional<DateTime> ApplyZone(DateTime time, std::string_view zone) {
    static const Regex pattern(R"(^([-+])([01][0-9]):?([0-5][0-9])?$)");
    if (zone.empty()) {
        return time;
    }
    if (zone == "Z") {
        return time.WithKind(DateTimeKind::Utc);
    }
    const auto match = pattern.Match(zone);
    if (!match) {
        return std::nullopt;
    }
    const TimeSpan offset = std::chrono::minutes(NumberOrZero(match->groups[2]) * 60 + NumberOrZero(match->groups[3]));
    // An offset says how far the clock is ahead of UTC, so 10:15 at +01:00 is 09:15 UTC. The time
    // comes from ToDateTime with an unspecified kind, which ToLocalTime counts as UTC; a local
    // kind would come back unconverted.
    return (match->groups[1] == "+" ? time - offset : time + offset).ToLocalTime();
}

bool ReadField(std::string_view& text, TimePatternToken token, Fields& fields) {
    if (token.letter == 't') {
        // Whatever stands here is taken; ToDateTime later accepts only AM or PM, in either case.
        fields.meridiem = text.substr(0, 2);
        text.remove_prefix(fields.meridiem.size());
        return !fields.meridiem.empty();
    }
    // A one-letter field may take two digits, so "M/d" reads both "3/4" and "12/25". A lone "f"
    // takes just one, since its width is its precision.
    const std::size_t longest = token.width == 1 && token.letter != 'f' ? 2 : token.width;
    const std::string digits(text.substr(0, std::min(longest, text.find_first_not_of("0123456789"))));
    text.remove_prefix(digits.size());
    const int value = NumberOrZero(digits);
    switch (token.letter) {
    case 'y':
        // Short years belong to this century: "24" is 2024 and "99" is 2099.
        fields.year = token.width <= 2 ? 2000 + value : value;
        break;
    case 'M':
        fields.month = value;
        break;
    case 'd':
        fields.day = value;
        break;
    case 'm':
        fields.minute = value;
        break;
    case 's':
        fields.second = value;
        break;
    case 'f':
        fields.fraction = FractionOfSecond(digits);
        break;
    default:
        fields.hour = value;
    }
    // Too few digits for the width fail: "MM" refuses "3", while "M" accepts it.
    return digits.size() >= token.width;
}

} // namespace

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    // The trimmed copy needs a name because the view below points into it while the readers
    // advance.
    const std::string trimmed = Trim(text);
    std::string_view rest = trimmed;
    Fields fields;
    if (!ReadDate(rest, fields)) {
        return std::nullopt;
    }
    ReadTimeOfDay(rest, fields);
    const auto time = fields.ToDateTime();
    return time ? ApplyZone(*time, Trim(rest)) : std::nullopt;
}

std::optional<DateTime> DateTime::TryParseExact(std::string_view text, std::string_view pattern) {
    Fields fields;
    for (const TimePatternToken token : SplitTimePattern(pattern)) {
        // Literals must match exactly, white space included. A literal 'Z' is only skipped, so the
        // result's kind stays unspecified.
        if (token.IsLiteral() && text.starts_with(token.letter)) {
            text.remove_prefix(1);
        } else if (token.IsLiteral() || !ReadField(text, token, fields)) {
            return std::nullopt;
        }
    }
    // Text left over after the last token makes the whole parse fail.
    return text.empty() ? fields.ToDateTime() : std::nullopt;
}

DateTime DateTime::Parse(std::string_view text) {
    if (const auto time = TryParse(text)) {
        return *time;
    }
    throw std::invalid_argument("The text is not a date and time");
}

std::optional<TimeSpan> TimeSpan::TryParse(std::string_view text) {
    static const Regex pattern(
        R"(^(-?)(?:([0-9]{1,8})\.)?([01]?[0-9]|2[0-3]):([0-5]?[0-9])(?::([0-5]?[0-9])(?:\.([0-9]{1,7}))?)?$)");
    // A bare whole number means days, so "7" is a week. It must be tried first, as the pattern
    // requires hours and minutes.
    if (const auto days = ParseInt(text)) {
        return FromDays(*days);
    }
    const auto match = pattern.Match(Trim(text));
    if (!match) {
        return std::nullopt;
    }
    const auto& parts = match->groups;
    // "1.02:30" adds one day, two hours and thirty minutes, 26.5 hours in all. Seconds and
    // fraction count as zero when left out.
    const TimeSpan length = FromDays(NumberOrZero(parts[2])) + FromHours(NumberOrZero(parts[3])) +
                            FromMinutes(NumberOrZero(parts[4])) + FromSeconds(NumberOrZero(parts[5])) +
                            FractionOfSecond(parts[6]);
    // The sign covers the whole sum, not just the days.
    return parts[1].empty() ? length : -length;
}

} // namespace plinkary

/*
 * Turns a TimeSpan into count-down text from its whole days, hours and minutes. From one day up
 * the text stops at hours; below a day it gives hours and minutes. Both public functions make this
 * same split and share the helpers.
 */
#include "progression/tournament/TournamentTimeText.h"

#include "foundation/text/Format.h"

namespace plinkary::TournamentTimeText {
namespace {

// Every value below 2 takes the singular, zero included.
std::string Count(int value, std::string_view one, std::string_view many) {
    return Format(value < 2 ? one : many, value);
}

// Empty below one day, so callers can put it in front without a check.
std::string DaysPart(TimeSpan span) {
    const int days = span.Days();
    if (days == 1) {
        return "1 Day, ";
    }
    return days < 2 ? "" : Format("{0} Days, ", days);
}

} // namespace

// 1 day, 1 hour and 30 minutes give "1 Day, 1 Hour Left", the minutes dropped. An empty span gives
// "0 Hour, 0 Minute Left ".
std::string TimeLeft(TimeSpan span) {
    if (span.Days() > 0) {
        return DaysPart(span) + Count(span.Hours(), "{0} Hour Left", "{0} Hours Left");
    }
    return DaysPart(span) + Count(span.Hours(), "{0} Hour, ", "{0} Hours, ") +
           Count(span.Minutes(), "{0} Minute Left ", "{0} Minutes Left ");
}

std::string StartsIn(TimeSpan span) {
    if (span.Days() > 0) {
        return "Starts In " + DaysPart(span) + Count(span.Hours(), "{0} Hour", "{0} Hours");
    }
    return "Starts In " + DaysPart(span) + Count(span.Hours(), "{0} Hour, ", "{0} Hours, ") +
           Count(span.Minutes(), "{0} Minute", "{0} Minutes");
}

} // namespace plinkary::TournamentTimeText

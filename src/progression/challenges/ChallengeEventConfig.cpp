/*
 * Answers date questions about one challenge event, whose dates are stored as text and parsed
 * again at each call. The start date belongs to the event and the end date does not, and
 * comparisons ignore the time of day.
 */
#include "progression/challenges/ChallengeEventConfig.h"

#include "core/time/TimeSystem.h"
#include "foundation/text/Format.h"

#include <fmt/format.h>

namespace plinkary {
namespace {

constexpr std::string_view datePattern = "MM.dd.yyyy";

DateTime ParseDate(const std::string& text) {
    return DateTime::TryParseExact(text, datePattern).value_or(DateTime()).Date();
}

int DaysBetween(DateTime from, DateTime to) {
    return (to.Date() - from.Date()).Days();
}

} // namespace

std::string ChallengeEventConfig::FormatDate(DateTime date) {
    return fmt::format("{:02}.{:02}.{:04}", date.Month(), date.Day(), date.Year());
}

DateTime ChallengeEventConfig::DateNow() {
    return TimeSystem::Now().Date();
}

DateTime ChallengeEventConfig::StartingDateTime() const {
    return ParseDate(StartingDate);
}

DateTime ChallengeEventConfig::EndDateTime() const {
    return ParseDate(EndDate);
}

bool ChallengeEventConfig::IsAvailable(DateTime today) const {
    // An event from 06.24.2025 to 06.27.2025 is available on the 24th, 25th and 26th, but not on
    // the 27th.
    return StartingDateTime() <= today.Date() && EndDateTime() > today.Date();
}

bool ChallengeEventConfig::IsFuture(DateTime today) const {
    return StartingDateTime() > today.Date();
}

bool ChallengeEventConfig::IsElapsed(DateTime today) const {
    return EndDateTime() < today.Date();
}

int ChallengeEventConfig::UntilStart(DateTime today) const {
    // Negative once the event has begun: a start on the 24th gives -2 on the 26th.
    return DaysBetween(today, StartingDateTime());
}

int ChallengeEventConfig::UntilEnd(DateTime today) const {
    // One less than the distance, because the end date is not an active day. For an end on the
    // 27th, the 24th gives 27 - 24 - 1 = 2, the 26th gives 0 and the 27th gives -1.
    return DaysBetween(today, EndDateTime()) - 1;
}

bool ChallengeEventConfig::NeedNotify(DateTime today) const {
    // With NotifyBefore at 1 and a start on the 24th, the 23rd passes (1 >= 1) and the 22nd does
    // not (1 >= 2). IsFuture is needed because UntilStart is 0 or less from the start date on,
    // which would pass the comparison too.
    return IsFuture(today) && NotifyBefore >= UntilStart(today);
}

std::string ChallengeEventConfig::ToString() const {
    std::string text = "Event id = " + id + ":";
    text += Format("Type: {0}\n", Type);
    text += "SpecificLetter: " + SpecificLetter + "\n";
    text += "StartingDate: " + StartingDate + "\n";
    text += "EndDate: " + EndDate + "\n";
    text += Format("Objective1: {0}, Reward: {1}\n", Objective1, Objective1Reward);
    text += Format("Objective2: {0}, Reward: {1}\n", Objective2, Objective2Reward);
    text += Format("Objective3: {0}, Reward: {1}\n", Objective3, Objective3Reward);
    text += Format("IsAvailable: {0}\n", IsAvailable());
    text += Format("IsFuture: {0}\n", IsFuture());
    text += Format("IsElapsed: {0}\n", IsElapsed());
    text += Format("NeedNotify: {0}\n", NeedNotify());
    text += Format("UntilStart: {0}\n", UntilStart());
    text += Format("UntilEnd: {0}\n", UntilEnd());
    text += Format("Current Date: {0}\n", FormatDate(DateNow()));
    return text;
}

} // namespace plinkary

#pragma once

#include "foundation/time/DateTime.h"
#include "progression/challenges/ChallengeEvents.h"

namespace plinkary {

/// One dated event of a cycle, as the player sees it. Made from a template, never read from the table. Day counts are
/// whole calendar days from `today`, which is the date of the game's clock unless given.
struct ChallengeEventConfig : ChallengeObjectives {
    PV_RECORD(ChallengeEventConfig, (ChallengeObjectives), id, NotifyBefore, Type, SpecificLetter, StartingDate,
              EndDate)

    /// How dates are written in an event: "06.24.2025".
    static std::string FormatDate(DateTime date);
    /// The date of the game's clock, at midnight.
    static DateTime DateNow();

    /// The year 1 for a date that does not read.
    DateTime StartingDateTime() const;
    DateTime EndDateTime() const;

    bool IsAvailable(DateTime today = DateNow()) const;
    bool IsFuture(DateTime today = DateNow()) const;
    /// Neither available nor elapsed on its end date.
    bool IsElapsed(DateTime today = DateNow()) const;
    int UntilStart(DateTime today = DateNow()) const;
    /// 0 on the last active day.
    int UntilEnd(DateTime today = DateNow()) const;
    bool NeedNotify(DateTime today = DateNow()) const;

    /// For the debug console.
    std::string ToString() const;

    /// The cycle's id, then the start and end dates, joined by "_".
    std::string id;
    /// Days before the start from which it is announced.
    int NotifyBefore = 1;
    ChallengeEventType Type = ChallengeEventType::GoodAnswer;
    /// Empty unless a `Letter` event has one.
    std::string SpecificLetter;
    /// The first active date, and the first date after them.
    std::string StartingDate;
    std::string EndDate;
};

} // namespace plinkary

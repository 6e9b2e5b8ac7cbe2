#pragma once

#include "engine/routines/Routine.h"

namespace plinkary {

class MatchData;

/// What the menu asks of a `Page` that shows a tournament.
class ITournamentPage {
public:
    virtual ~ITournamentPage() = default;

    virtual bool IsContainMatchId(const std::string& matchId) const = 0;
    virtual bool IsCurrentActiveTournamentPage() const = 0;
};

/// The menu's strip of pages, for toasts and popups: `FindObjectOfType<ITournamentSection>()`, null outside the menu.
class ITournamentSection {
public:
    virtual ~ITournamentSection() = default;

    virtual bool IsMatchInCurrentTournamentPage(const MatchData& matchData) const = 0;
    virtual void MoveToTournamentPageWitchContains(const MatchData& matchData) = 0;
    /// Takes `moveDuration` whether or not there is such a page.
    virtual Routine MoveToCurrentActiveTournament(Seconds moveDuration) = 0;
};

} // namespace plinkary

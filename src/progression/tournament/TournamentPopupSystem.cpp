/*
 * Decides whether the running tournament needs a popup, shows it and remembers that it was shown.
 * CheckShouldShowTournamentPopup sets the due flag and stores the time since the start;
 * ShowTournamentPopup clears the flag, waits for the screen and then marks the record by that
 * stored time.
 */
#include "progression/tournament/TournamentPopupSystem.h"

#include "core/player/UserProfile.h"
#include "core/saves/GameData.h"
#include "core/time/TimeSystem.h"
#include "progression/tournament/TournamentConfig.h"
#include "progression/tournament/TournamentSystem.h"
#include "ui/manager/UIManager.h"
#include "ui/pages/TournamentPages.h"
#include "ui/screens/BaseUI.h"

namespace plinkary {

class TournamentPopupScreen;

void TournamentPopupSystem::CheckShouldShowTournamentPopup() {
    const TournamentConfig& config = _tournamentSystem->Config();
    const Tournament* const active = config.GetCurrentActiveTournament();
    const int rank = _gameData->GetProfileData<UserProfile>()->profile->userExperience.currentRank;
    if (!active || rank < config.tournamentPopupConfig.MinRankToShow) {
        return;
    }
    _timeSpanSinceStartTournament = TimeSystem::Now() - active->time.GetActualStartTime();
    const auto record = _tournamentSystem->Record();
    // A change of tournament makes a popup due on any day and clears both marks. Neither mark is
    // set here, so a popup that is not shown in this run is due again in the next.
    if (record->CurrentActiveTournamentId != active->id) {
        _shouldShowTourPopup = true;
        record->HasShowNewTournamentPopup = false;
        record->HasShowTournamentEndingPopup = false;
        record->CurrentActiveTournamentId = active->id;
    } else if (_timeSpanSinceStartTournament.Days() < config.tournamentPopupConfig.NewTournamentEndDate) {
        _shouldShowTourPopup = !std::exchange(record->HasShowNewTournamentPopup, true);
    } else {
        _shouldShowTourPopup = !std::exchange(record->HasShowTournamentEndingPopup, true);
    }
    record->Save();
}

// The due flag goes first: the menu may close while the popup or the scroll is under way, and it must not come back.
Routine TournamentPopupSystem::ShowTournamentPopup() {
    _shouldShowTourPopup = false;
    // Shared with the screen, so the answer can still be read after the screen has gone.
    const auto choice = std::make_shared<BoolObject>();
    co_await _uiManager->Show<TournamentPopupScreen>(choice)->WaitComplete();
    UpdateTournamentPopupData();
    if (choice->Value) {
        co_await MoveToCurrentActiveTournament();
    }
}

void TournamentPopupSystem::UpdateTournamentPopupData() {
    const auto record = _tournamentSystem->Record();
    // The stored time is used instead of the clock, so a popup left open past the limit still
    // marks the period it was chosen for.
    if (_timeSpanSinceStartTournament.Days() < _tournamentSystem->Config().tournamentPopupConfig.NewTournamentEndDate) {
        record->HasShowNewTournamentPopup = true;
    } else {
        record->HasShowTournamentEndingPopup = true;
    }
    record->Save();
}

Routine TournamentPopupSystem::MoveToCurrentActiveTournament() {
    for (BaseUI* const ui : _uiManager->PresentList()) {
        if (auto* const section = dynamic_cast<ITournamentSection*>(ui)) {
            // Returning straight after the wait means the loop does not go on over a list that may
            // have changed meanwhile.
            co_await section->MoveToCurrentActiveTournament(0.75s);
            co_return;
        }
    }
}

} // namespace plinkary

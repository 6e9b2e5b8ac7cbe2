/*
 * Fills the popup from the tournament that is active when it opens, and reports the player's
 * answer through a shared flag. OnSetup takes the flag from the parameter and closes at once when
 * no tournament is active; otherwise it sets the texts, the time left and the frame pictures.
 * OnOkayClicked raises the flag before closing, so whoever waits for the popup to finish can read
 * the answer afterwards.
 */
#include "progression/tournament/TournamentPopupScreen.h"

#include "content/localization/LocalizationSystem.h"
#include "core/config/PVGameDatabase.h"
#include "core/inventory/ItemTables.h"
#include "core/time/TimeSystem.h"
#include "foundation/Log.h"
#include "progression/tournament/ConfiguredText.h"
#include "progression/tournament/TournamentConfig.h"
#include "progression/tournament/TournamentSystem.h"
#include "progression/tournament/TournamentTimeText.h"

namespace plinkary {

void TournamentPopupScreen::Awake() {
    _okay->onClick.Connect(this, &TournamentPopupScreen::OnOkayClicked);
}

void TournamentPopupScreen::OnSetup(const Param& param) {
    _shouldMoveToFirstTournament = param.Shared<TournamentPopupSystem::BoolObject>();
    const TournamentConfig& config = _tournamentSystem->Config();
    const Tournament* const tournament = config.GetCurrentActiveTournament();
    if (!tournament) {
        Close();
        return;
    }
    const LocalizationSystem& texts = *_loc;
    // Counted from 1: thirty hours after the start Days() gives 1, so the title is looked up for
    // day 2.
    const int day = (TimeSystem::Now() - tournament->time.GetActualStartTime()).Days() + 1;
    _title->SetText(ConfiguredText(texts, config.tournamentPopupConfig.GetCorrectTitle(day)));
    _tourName->SetText(ConfiguredText(texts, tournament->name));
    _tourDescription->SetText(ConfiguredText(texts, tournament->menuDescription));
    const auto [body, action] = config.tournamentPopupConfig.GetRandomBodyAndTextCombination();
    _body->SetText(ConfiguredText(texts, body));
    _action->SetText(ConfiguredText(texts, action));
    _time->SetText(TournamentTimeText::TimeLeft(tournament->time.GetEndTimeRemaining()));
    SetupFrames(*tournament);
}

void TournamentPopupScreen::SetupFrames(const Tournament& tournament) {
    // The first prize that is a known item tagged as a frame fills both sides, and the search ends
    // there.
    for (const TournamentTierReward& entry : tournament.rewards) {
        const auto item = _database->Get<VirtualGoods>()->Get(entry.rewardId);
        if (item && item->HasTag(ItemTagCode::Frame)) {
            _leftFrame->SetSource(item->image);
            _rightFrame->SetSource(item->image);
            return;
        }
    }
    Log::Error("Something went wrong");
}

void TournamentPopupScreen::OnOkayClicked() {
    if (_shouldMoveToFirstTournament) {
        _shouldMoveToFirstTournament->Value = true;
    }
    Close();
}

} // namespace plinkary

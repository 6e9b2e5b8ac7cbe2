/*
 * Builds the list of news to offer from the configured popups, leaving out those that the player's
 * profile records as shown. A change of app version empties that record. Offering and marking are
 * separate steps: ShowUpdatePopup itself records nothing, and UpdateAvailableUpdatePopups marks
 * the whole list, then rebuilds it.
 */
#include "progression/updates/UpdatePopupSystem.h"

#include "core/config/PVGameDatabase.h"
#include "core/saves/GameData.h"
#include "core/time/TimeSystem.h"
#include "engine/device/Device.h"
#include "engine/widgets/Markup.h"
#include "foundation/text/Strings.h"
#include "foundation/time/DateTimeUtil.h"
#include "progression/tournament/ConfiguredText.h"
#include "progression/tournament/TournamentConfig.h"
#include "ui/manager/UIManager.h"

namespace plinkary {

class UpdatePopupScreen;

void UpdatePopupSystem::Initialize() {
    // The version check comes first because it may empty the shown record that filters the list.
    // The other way round, news would be left out on the strength of the previous version's
    // record.
    CheckClearLastVersionPopup();
    GetAllAvailableUpdatePopup();
}

void UpdatePopupSystem::CheckClearLastVersionPopup() {
    const auto profile = _gameData->GetProfileData<UserUpdatePopupProfile>();
    if (profile->LastCheckVersion != Device::Get().appVersion) {
        profile->LastCheckVersion = Device::Get().appVersion;
        profile->ResetUpdateShown();
    }
}

// Say A, a tournament item and B are configured and no tournament runs: only A is offered. If the
// profile already has the tournament item as shown, it is skipped before the tournament test, and
// B is offered too.
void UpdatePopupSystem::GetAllAvailableUpdatePopup() {
    AvailableUpdatePopups.clear();
    const auto profile = _gameData->GetProfileData<UserUpdatePopupProfile>();
    const TournamentConfig& tournaments = *_database->Get<TournamentConfig>();
    for (const UpdatePopupModel& item : _database->Get<UpdatePopupConfig>()->UpdatePopups) {
        if (profile->IsPopupShown(item)) {
            continue;
        }
        // The configured item keeps its placeholders, so a later rebuild can fill in a different
        // tournament.
        UpdatePopupModel copy = item;
        copy.Description = ConfiguredText(*_localization, copy.Description);
        if (IsTournamentPopup(copy)) {
            // Tournament news, and all news after it, waits until a tournament runs.
            if (!tournaments.GetCurrentActiveTournament()) {
                break;
            }
            FormatTournamentPopup(copy);
        }
        AvailableUpdatePopups.push_back(std::move(copy));
    }
}

void UpdatePopupSystem::FormatTournamentPopup(UpdatePopupModel& popup) const {
    const TournamentConfig& tournaments = *_database->Get<TournamentConfig>();
    // One tournament supplies the name and both dates: the running one if the text holds
    // [current_tour], otherwise the next.
    const bool current = popup.Description.find("[current_tour]") != std::string::npos;
    const Tournament* const tournament =
        current ? tournaments.GetCurrentActiveTournament() : tournaments.GetNextActiveTournament();
    if (!tournament) {
        return;
    }
    // Names are configured text, shown inside markup.
    const std::string name = Markup::Escape(ConfiguredText(*_localization, tournament->name));
    std::string text = ReplaceAll(popup.Description, current ? "[current_tour]" : "[next_tour]", name);
    // Dates in the player's language: the news is shown to French and Spanish players too.
    const auto date = [this](DateTime time) {
        return _timeSystem ? _timeSystem->FormatLocalizedDate(time) : DateTimeEx::FormatTime(time);
    };
    text = ReplaceAll(text, "[start_date]", date(tournament->time.GetActualStartTime()));
    popup.Description = ReplaceAll(text, "[end_date]", date(tournament->time.GetActualEndTime()));
}

Routine UpdatePopupSystem::ShowUpdatePopup() {
    co_await _uiManager->Show<UpdatePopupScreen>()->WaitComplete();
}

void UpdatePopupSystem::UpdateAvailableUpdatePopups() {
    const auto profile = _gameData->GetProfileData<UserUpdatePopupProfile>();
    profile->LastCheckVersion = Device::Get().appVersion;
    // This loop must end before the rebuild below, which clears the list it walks.
    for (const UpdatePopupModel& item : AvailableUpdatePopups) {
        profile->AddShownPopup(item);
    }
    GetAllAvailableUpdatePopup();
}

void InitializeUpdatePopupSystemJob::Execute() {
    Container::Global().BindNew<UpdatePopupSystem>().Initialize();
}

} // namespace plinkary

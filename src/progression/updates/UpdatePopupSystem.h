#pragma once

#include "core/jobs/Job.h"
#include "progression/updates/UpdatePopupConfig.h"

namespace plinkary {

class GameData;
class LocalizationSystem;
class PVGameDatabase;
class TimeSystem;
class UIManager;

/// What is new in this version: each piece of news once per version. Tournament news waits for a running tournament.
class UpdatePopupSystem final : public Object {
public:
    void Initialize();
    bool ShouldShowUpdatePopup() const { return !AvailableUpdatePopups.empty(); }
    /// Ends when the popup has closed.
    Routine ShowUpdatePopup();
    /// Marks the news on offer as shown, and works out what is left.
    void UpdateAvailableUpdatePopups();
    void CheckClearLastVersionPopup();
    void GetAllAvailableUpdatePopup();

    static bool IsTournamentPopup(const UpdatePopupModel& popup) { return popup.Id.find("tour_") != std::string::npos; }
    /// Fills in the names and dates of the running tournament, or of the next one.
    void FormatTournamentPopup(UpdatePopupModel& popup) const;

    /// Copies of the configured news, to show now.
    std::vector<UpdatePopupModel> AvailableUpdatePopups;

private:
    Inject<PVGameDatabase> _database{this};
    Inject<GameData> _gameData{this};
    Inject<UIManager> _uiManager{this};
    Inject<LocalizationSystem> _localization{this};
    Inject<TimeSystem> _timeSystem{this};
};

/// Makes the news service and binds it in place of any earlier one.
class InitializeUpdatePopupSystemJob final : public Job {
    void Execute() override;
};

} // namespace plinkary

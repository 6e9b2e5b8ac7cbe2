#pragma once

#include "engine/Object.h"
#include "foundation/time/TimeSpan.h"

namespace plinkary {

class GameData;
class PVGameDatabase;
class TournamentSystem;
class UIManager;

/// Tells players of a minimum rank about the running tournament: once when it starts and once when its end nears.
/// Start-up decides, and the menu's popup pass shows it at a quiet moment.
class TournamentPopupSystem final : public Object {
public:
    /// The popup's parameter, which carries the player's choice back: true when the okay button closed it.
    struct BoolObject {
        bool Value = false;
    };

    void Initialize() { CheckShouldShowTournamentPopup(); }
    /// Decides whether a popup is due in this run, and marks it as offered at once.
    void CheckShouldShowTournamentPopup();
    bool ShouldShowTournamentPopup() const { return _shouldShowTourPopup; }
    /// Shows the popup, records it, turns the menu to the tournament when asked, and clears the due flag.
    Routine ShowTournamentPopup();
    void UpdateTournamentPopupData();
    Routine MoveToCurrentActiveTournament();

private:
    Inject<PVGameDatabase> _database{this};
    Inject<TournamentSystem> _tournamentSystem{this};
    Inject<GameData> _gameData{this};
    Inject<UIManager> _uiManager{this};

    bool _shouldShowTourPopup = false;
    TimeSpan _timeSpanSinceStartTournament;
};

} // namespace plinkary

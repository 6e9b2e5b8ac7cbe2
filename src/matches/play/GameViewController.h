#pragma once

#include "engine/scene/Component.h"
#include "round/controller/CoreGameController.h"

#include <string>

namespace plinkary {

class BackupMatchPlaying;
class CoreGameUI;
class IAds;
class IRatePrompt;
class MatchManager;

/// The "CoreGame" scene: plays one round of the cached match, saves it as the player's turn and leads on to the result.
class GameViewController final : public Component {
private:
    void Awake() override;
    void TrackStart(const MatchData& match) const;
    void OnEndGame();
    MatchPtr MatchToSave() const;
    /// Opens the match's next round and hides the round screen, a frame after the turn was saved.
    Routine LeaveRound(MatchPtr match, Handle<CoreGameUI> screen);
    Routine MoveOn(std::string matchId);

    Inject<MatchManager> _matchManager{this};
    Inject<UIManager> _uiManager{this};
    Inject<GameEventManager> _gameEvent{this};
    Inject<IAds> _ads{this};
    Inject<IRatePrompt> _ratePrompt{this};
    Inject<BackupMatchPlaying> _backupMatchPlaying{this};
    CoreGameController _coreGameController;
};

} // namespace plinkary

#pragma once

#include "engine/scene/Component.h"
#include "progression/timetrial/TimeTrialModeCoreGameController.h"

namespace plinkary {

class IAds;
class MatchManager;

/// The "TimeTrialCoreGame" scene: plays one time trial of the cached match and leads on to its result. The match is
/// never stored or sent.
class TimeTrialGameViewController final : public Component {
private:
    void Awake() override;
    void OnEndGame();
    Routine PostRound(MatchPtr match);

    Inject<MatchManager> _matchManager{this};
    Inject<UIManager> _uiManager{this};
    Inject<GameEventManager> _gameEvent{this};
    Inject<IAds> _ads{this};
    TimeTrialModeCoreGameController _coreGameController;
    bool _hasEnded = false;
};

} // namespace plinkary

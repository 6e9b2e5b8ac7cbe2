#pragma once

#include "engine/scene/Component.h"

namespace plinkary {

class GameEventManager;
class RoundClock;

/// The warning of a round's last seconds: the template's pulsing, the ticking, and the music's hurry.
class CoreGameUITimeOutControl final : public Component {
public:
    /// Starts or ends the warning to suit the clock, and calms the music whenever the bar empties.
    void Follow(const RoundClock& clock);
    /// Each does nothing when the warning is already so.
    void StartTimeoutWarning();
    void EndTimeoutWarning();

private:
    void OnDestroy() override;
    /// The look and the ticking only; false when the warning was off.
    bool StopWarning();

    Inject<GameEventManager> _gameEvent{this};
    bool _hasPlayWarningTime = false;
    bool _isEmpty = false;
};

} // namespace plinkary

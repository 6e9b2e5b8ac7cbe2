#include "round/screen/clock/CoreGameUITimeOutControl.h"

#include "core/events/GameEvent.h"
#include "core/events/GameEventManager.h"
#include "foundation/json/Json.h"
#include "round/screen/clock/RoundClock.h"

namespace plinkary {

namespace {

constexpr float hurriedPitch = 1.5f;
constexpr float usualPitch = 1.0f;

} // namespace

void CoreGameUITimeOutControl::Follow(const RoundClock& clock) {
    if (clock.IsRunningOut()) {
        StartTimeoutWarning();
    } else {
        EndTimeoutWarning();
    }
}

void CoreGameUITimeOutControl::StartTimeoutWarning() {
    if (std::exchange(_hasPlayWarningTime, true)) {
        return;
    }
    GetNode().Set("warning", true);
    _gameEvent->Track(GameEvent::SFX::TimerWarningStart);
    _gameEvent->Track(GameEvent::BGM::ChangePitch, hurriedPitch);
}

void CoreGameUITimeOutControl::EndTimeoutWarning() {
    if (!std::exchange(_hasPlayWarningTime, false)) {
        return;
    }
    GetNode().Set("warning", false);
    _gameEvent->Track(GameEvent::SFX::TimerWarningStop);
    _gameEvent->Track(GameEvent::BGM::ChangePitch, usualPitch);
}

void CoreGameUITimeOutControl::OnDestroy() {
    if (_gameEvent) {
        EndTimeoutWarning();
    }
}

} // namespace plinkary

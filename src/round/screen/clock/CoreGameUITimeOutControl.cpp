/*
 * Turns the clock's state into the round's warning. Follow can be called as often as the clock
 * moves, because `_hasPlayWarningTime` lets each start and stop through once. StopWarning leaves
 * the music's pitch to its callers, since one of them resets it only if the warning was on and the
 * other in either case.
 */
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
    // Keeping the previous state lets the last branch run only on the step from time left to none,
    // not at every call on an empty clock.
    const bool wasEmpty = std::exchange(_isEmpty, clock.IsUp());
    if (clock.IsRunningOut()) {
        StartTimeoutWarning();
    } else if (!_isEmpty) {
        EndTimeoutWarning();
    } else if (!wasEmpty) {
        // Whether or not the warning was on: a suspension can use up the round at once.
        StopWarning();
        _gameEvent->Track(GameEvent::BGM::ChangePitch, usualPitch);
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
    if (StopWarning()) {
        _gameEvent->Track(GameEvent::BGM::ChangePitch, usualPitch);
    }
}

bool CoreGameUITimeOutControl::StopWarning() {
    if (!std::exchange(_hasPlayWarningTime, false)) {
        return false;
    }
    GetNode().Set("warning", false);
    _gameEvent->Track(GameEvent::SFX::TimerWarningStop);
    return true;
}

void CoreGameUITimeOutControl::OnDestroy() {
    // A warning still on at this point would otherwise leave the ticking and the faster music
    // without their stop events.
    if (_gameEvent) {
        EndTimeoutWarning();
    }
}

} // namespace plinkary

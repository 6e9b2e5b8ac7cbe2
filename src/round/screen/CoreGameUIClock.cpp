/*
 * Runs the round's countdown and decides what follows when it ends. CountDownRoutine waits for
 * RunClock, which drains the clock frame by frame, and then either offers a revive or asks the
 * controller to end the round. Pauses are sat out inside RunClock and charged afterwards, except
 * the tester's. A quit replaces the countdown with QuitRoutine, which drains the same clock faster
 * and skips the revive.
 */
#include "core/events/GameEvent.h"
#include "core/events/GameEventManager.h"
#include "engine/Time.h"
#include "foundation/time/DeviceClock.h"
#include "round/controller/CoreGameController.h"
#include "round/powerups/PowerupManager.h"
#include "round/screen/CoreGameUI.h"
#include "round/screen/CoreGameUIHandler.h"
#include "round/screen/RoundQaControls.h"
#include "round/screen/clock/CoreGameUITimeOutControl.h"
#include "round/screen/clock/RoundTimer.h"
#include "round/screen/dialogs/ReviveDialog.h"
#include "ui/manager/UIManager.h"

namespace plinkary {

namespace {

// The time over which the clock visibly catches up after a pause.
constexpr Seconds catchUpTime = 0.5s;

} // namespace

void CoreGameUI::SetRoundDuration(Seconds duration) {
    _clock.SetDuration(duration);
    ShowClock();
}

void CoreGameUI::ReserveOpening(Seconds window) {
    _clock.ReserveOpening(window);
    ShowClock();
}

void CoreGameUI::ExtraTime(Seconds time) {
    _clock.AddTime(time);
    ShowClock();
}

void CoreGameUI::ShowClock() {
    _timer->Show(_clock);
}

// Measured by the device clock from the last StartCountDownTimer, so pauses count here; 0 before
// the first start.
std::int64_t CoreGameUI::GetPlayTime() const {
    return _startGameTimer ? (DeviceClock::UtcNow() - *_startGameTimer).WholeSeconds() : 0;
}

void CoreGameUI::StartCountDownTimer() {
    // Two running countdowns would both drain the clock and both end the round.
    _roundCountDownRoutine.Stop();
    _startGameTimer = DeviceClock::UtcNow();
    _clock.Rewind();
    _roundCountDownRoutine = StartCoroutine(CountDownRoutine());
}

void CoreGameUI::StopCountDownTimer() {
    _roundCountDownRoutine.Stop();
}

Routine CoreGameUI::CountDownRoutine() {
    co_await RunClock();
    _gameEvent->Track(GameEvent::SFX::InGame, "TimeUp");
    if (CanRevive()) {
        UnFocusKeyBoard();
        // The routine ends here with the round still open; OnReviveResult then ends it or starts a
        // new countdown.
        _uiManager->Show<ReviveDialog>()->AddEventOnHide({this, &CoreGameUI::OnReviveResult});
    } else {
        Controller().RequestEndRound();
    }
}

Routine CoreGameUI::RunClock() {
    // Real time, so that neither dropped frames nor a suspension can lengthen the round.
    Seconds lastStep = Time::RealtimeSinceStartup();
    while (!TimeUp()) {
        if (_isPause) {
            // Charges from the last step, not from the moment of the pause. The step is then
            // reset, or the same span would be charged twice.
            co_await SitOutPause(lastStep);
            lastStep = Time::RealtimeSinceStartup();
            continue;
        }
        const Seconds elapsed = Time::RealtimeSinceStartup() - lastStep;
        // Advances by what was measured instead of reading the time again, so nothing between two
        // readings is lost.
        lastStep += elapsed;
        _timeElapsed += elapsed;
        UpdateTimer(elapsed);
        co_await NextFrame();
    }
}

Routine CoreGameUI::SitOutPause(Seconds pausedAt) {
    co_await WaitWhile([this] { return _isPause; });
    // Clears the mark as it reads it, so that the next ordinary pause is charged again.
    if (std::exchange(_debugPause, false)) {
        co_return;
    }
    const Seconds span = Time::RealtimeSinceStartup() - pausedAt;
    for (Seconds left = catchUpTime; left > 0s; left -= Time::UnscaledDeltaTime()) {
        // Each frame drains its share of the span. After a 10 second pause, at an even 0.125
        // seconds a frame, four frames drain 2.5 seconds each.
        UpdateTimer(span * (std::min(left, Time::UnscaledDeltaTime()) / catchUpTime));
        co_await NextFrame();
    }
}

void CoreGameUI::UpdateTimer(Seconds deltaTime) {
    // While quitting the scale is 45, so 30 seconds left are gone in about 0.67 seconds.
    _clock.Drain(deltaTime * _countDownSpeedScale);
    _timeOutControl->Follow(_clock);
    ShowClock();
}

void CoreGameUI::OnApplicationPause(bool paused) {
    SetPause(paused);
}

void CoreGameUI::OnPauseButton() {
    // Must come before SetPause flips the flag. The press that resumes keeps the mark, which
    // SitOutPause still has to read.
    _debugPause = _debugPause || !_isPause;
    SetPause(!_isPause);
    onDebugPause.Emit();
}

void CoreGameUI::SetPause(bool paused) {
    _isPause = paused;
    for (const Handle<CoreGameUIHandler>& hook : _handlers) {
        hook->OnPause(paused);
    }
}

bool CoreGameUI::CanRevive() const {
    const auto item = _powerupManager->FindPowerUpItem(PowerUpId::REVIVE);
    return _hasStartNewRound && _numberOfRevives == 0 && item && item->enable &&
           _powerupManager->FindPaymentAvailable(*item);
}

void CoreGameUI::OnReviveResult(const Param& result) {
    if (!result.ValueOr(ReviveDialog::Result{}).revive) {
        Controller().RequestEndRound();
        return;
    }
    FocusKeyBoard();
    ++_numberOfRevives;
    // Adds time before the countdown starts, or RunClock would find the time up at once.
    OnExtraTime(true, _powerupManager->FindPowerUpItem(PowerUpId::REVIVE)->GetMetaDataDict());
    // Not StartCountDownTimer, which would rewind the clock and restart the play time.
    _roundCountDownRoutine = StartCoroutine(CountDownRoutine());
}

void CoreGameUI::OnBack() {
    if (_qaControls && Controller().isWordListVerifyFlow) {
        _qaControls->SwithToCategoryView();
        return;
    }
    // A second press must not start a second QuitRoutine.
    if (std::exchange(_isQuitingGame, true)) {
        return;
    }
    // Not the whole screen: a quit waits for the clock, and the clock may wait for the bonus intro's OK.
    _content->SetBlocksRaycasts(false);
    for (const Handle<CoreGameUIHandler>& hook : _handlers) {
        hook->OnCountDownSpeedScale(_countDownSpeedScale);
    }
    // A clock still paused would never run down, and the quit would wait for it.
    SetPause(false);
    onQuit.Emit();
    StartCoroutine(QuitRoutine());
}

Routine CoreGameUI::QuitRoutine() {
    // A quit during the intro waits until the countdown has started.
    co_await WaitUntil([this] { return _roundCountDownRoutine.IsRunning(); });
    // Stopped so that CountDownRoutine cannot offer a revive or drain the clock alongside this
    // routine.
    StopCountDownTimer();
    _countDownSpeedScale = quitSpeedScale;
    co_await RunClock();
    Controller().RequestEndRound();
}

} // namespace plinkary

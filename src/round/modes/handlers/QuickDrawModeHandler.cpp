/*
 * Runs a countdown window and pays valid answers from a list of points while it is open. The
 * remaining duration is the shared state: the coroutine and time spent suspended reduce it, and
 * answers are paid only while it is above zero.
 */
#include "round/modes/handlers/QuickDrawModeHandler.h"

#include "engine/Time.h"
#include "foundation/time/DeviceClock.h"

#include <algorithm>

namespace plinkary {

void QuickDrawModeHandler::OnStart(Callback<> callback) {
    _currentAnswer = 0;
    duration = Seconds(ModeData().bonusDuration);
    OnInitialized.Emit(duration, {this, &QuickDrawModeHandler::StartCountDown});
    callback();
}

void QuickDrawModeHandler::StartCountDown() {
    _countDownRoutine.Stop();
    _countDownRoutine = StartCoroutine(CountDown());
}

Routine QuickDrawModeHandler::CountDown() {
    while (IsBonusActive()) {
        if (!paused) {
            duration = std::max<Seconds>(duration - speedScale * Time::DeltaTime(), Seconds::zero());
            OnCountDownUpdate.Emit(duration);
        }
        co_await NextFrame();
    }
    // Time away can push the duration below zero, for example 4 seconds left minus 10 away, so it
    // is set back to zero before the end is announced.
    duration = Seconds::zero();
    OnBonusEnded.Emit();
}

void QuickDrawModeHandler::GetBonusScoreForAnswer(BonusScoresList& bonusScores, int index, AnswerViewModel& answer,
                                                  Seconds time) {
    const auto record = FindOrAddBonus<QuickDrawBonusScores>(bonusScores);
    const std::vector<int>& points = ModeData().bonusPoints;
    if (time <= Seconds::zero() || !IsBonusActive() || !answer.isValidAnswer() || points.empty()) {
        return;
    }
    // Points of 10 and 5 pay 10, 5, 5 and so on, as the last entry repeats. The counter moves only
    // for paid answers, and the check for an empty list above keeps size() - 1 from wrapping
    // around.
    record->answerBonusScores.push_back({index, points[std::min(_currentAnswer++, points.size() - 1)]});
    OnBonusScore.Emit(*record);
}

void QuickDrawModeHandler::IsPaused(bool isPaused) {
    if (!IsBonusActive()) {
        return;
    }
    paused = isPaused;
    if (isPaused) {
        _lastMinimizeTime = DeviceClock::UtcNow();
    } else if (const auto since = std::exchange(_lastMinimizeTime, std::nullopt)) {
        duration -= (DeviceClock::UtcNow() - *since).ToSeconds();
    }
}

void QuickDrawModeHandler::EndRound(const std::vector<AnswerViewModel>& /*results*/, BonusScoresList& /*bonusScores*/) {
    _countDownRoutine.Stop();
}

} // namespace plinkary

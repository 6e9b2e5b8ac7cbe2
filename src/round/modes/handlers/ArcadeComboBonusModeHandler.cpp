/*
 * Pays a share of a valid answer's score on top, set by the level of a draining meter. Untimed
 * answers rely on a coroutine to drain it each frame, while timed answers drain it themselves.
 * Both paths meet in ApplyAnswer, which pays at the level of the last drain and only then raises
 * the meter. OnStart resets the state but starts no draining; that waits for the callback handed
 * out with OnInitialized.
 */
#include "round/modes/handlers/ArcadeComboBonusModeHandler.h"

#include "engine/Time.h"
#include "foundation/math/Saturating.h"

#include <algorithm>
#include <cmath>

namespace plinkary {

void ArcadeComboBonusModeHandler::OnStart(Callback<> callback) {
    _currentComboFloat = 0;
    _currentCombo = 0;
    _lastTimePlayed = Seconds::zero();
    _hasBreakCombo = false;
    OnInitialized.Emit(ModeData().GetMultiplier(0), 1, {this, &ArcadeComboBonusModeHandler::StartMeter});
    callback();
}

void ArcadeComboBonusModeHandler::StartMeter() {
    // Without this, a second call would leave two routines draining the meter in the same frame.
    _updateRoutine.Stop();
    _updateRoutine = StartCoroutine(RunMeter());
}

Routine ArcadeComboBonusModeHandler::RunMeter() {
    while (!_hasBreakCombo) {
        DrainOneFrame();
        OnValueChanged.Emit(CurrentFillValue(), 1);
        co_await NextFrame();
    }
    // An invalid answer only sets the flag, so this signal comes when the routine next resumes,
    // and not at all if EndRound stops it first.
    OnComboBreak.Emit();
}

void ArcadeComboBonusModeHandler::DrainOneFrame() {
    const ArcadeComboBonusMode& mode = ModeData();
    // The meter counts levels, so from the second level on it drains faster than the "maximum" rate.
    const float rate = mode.decayRateMin + (mode.decayRateMax - mode.decayRateMin) * _currentComboFloat;
    _currentComboFloat = std::max(0.0f, _currentComboFloat - rate * static_cast<float>(Time::DeltaTime().count()));
    // Apart from the reset in OnStart, only this line moves the level, so a raised meter pays more
    // from the next drain on.
    _currentCombo = static_cast<int>(std::min(_currentComboFloat, MeterCapacity()));
}

void ArcadeComboBonusModeHandler::GetBonusScoreForAnswer(BonusScoresList& bonusScores, int index,
                                                         AnswerViewModel& answer, Seconds time) {
    if (_hasBreakCombo) {
        return;
    }
    if (time > Seconds::zero()) {
        GetBonusScoreAnswerForAI(bonusScores, index, answer, time);
    } else {
        ApplyAnswer(bonusScores, index, answer);
    }
}

void ArcadeComboBonusModeHandler::GetBonusScoreAnswerForAI(BonusScoresList& bonusScores, int index,
                                                           const AnswerViewModel& answer, Seconds time) {
    // The first timed answer finds zero here and drains nothing. Later ones drain one frame, which
    // also refreshes the level when no routine runs.
    if (std::exchange(_lastTimePlayed, time) > Seconds::zero()) {
        DrainOneFrame();
    }
    ApplyAnswer(bonusScores, index, answer);
}

void ArcadeComboBonusModeHandler::ApplyAnswer(BonusScoresList& bonusScores, int index, const AnswerViewModel& answer) {
    const auto record = FindOrAddBonus<ArcadeComboBonusScores>(bonusScores);
    const ArcadeComboBonusMode& mode = ModeData();
    if (!answer.isValidAnswer()) {
        if (mode.incorrectValueBreak) {
            _hasBreakCombo = true;
        } else {
            OnValueChanged.Emit(CurrentFillValue(), static_cast<float>(_currentCombo));
        }
        return;
    }

    // Halves round to the even number.
    const float share = mode.maxMultiplierValue * mode.GetMultiplier(_currentCombo);
    // A share of 0.25 on a score of 10 gives 2.5 and pays 2; on 14 it gives 3.5 and pays 4.
    const int bonus = SaturatingInt(std::nearbyint(share * static_cast<float>(answer.score)));
    if (bonus > 0) {
        record->answerBonusScores.push_back({index, bonus});
        OnBonusScore.Emit(*record);
    }
    if (_currentComboFloat < MeterCapacity()) {
        _currentComboFloat = std::min(_currentComboFloat + mode.correctAnswerIncreaseAmount, MeterCapacity());
    }
}

void ArcadeComboBonusModeHandler::EndRound(const std::vector<AnswerViewModel>& /*results*/,
                                           BonusScoresList& /*bonusScores*/) {
    _updateRoutine.Stop();
}

float ArcadeComboBonusModeHandler::CurrentFillValue() const {
    // An answer can lift the meter past the next level before a drain updates the level: 1.8 + 0.5
    // = 2.3 would read 1.3 at level 1 without the cap.
    return std::min(_currentComboFloat - static_cast<float>(_currentCombo), 1.0f);
}

float ArcadeComboBonusModeHandler::MeterCapacity() const {
    return static_cast<float>(ModeData().listMultiplierValue.size());
}

} // namespace plinkary

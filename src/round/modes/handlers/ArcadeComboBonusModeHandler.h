#pragma once

#include "foundation/Signal.h"
#include "round/modes/GameModeHandler.h"
#include "round/modes/GameModes.h"

namespace plinkary {

/// Keeps a meter that valid answers fill and time drains. Its level pays a share of each answer's score on top.
class ArcadeComboBonusModeHandler final : public BaseGameModeHandler<ArcadeComboBonusMode>,
                                          public IStartRoundHandler,
                                          public IBonusScoreHandler,
                                          public IEndRoundHandler {
public:
    using BaseGameModeHandler::BaseGameModeHandler;

    int Priority() const override { return 3; }
    void OnStart(Callback<> callback) override;
    void GetBonusScoreForAnswer(BonusScoresList& bonusScores, int index, AnswerViewModel& answer,
                                Seconds time) override;
    /// For an answer with a time. It brings the level up to date even when the meter was never started.
    void GetBonusScoreAnswerForAI(BonusScoresList& bonusScores, int index, const AnswerViewModel& answer, Seconds time);
    void EndRound(const std::vector<AnswerViewModel>& results, BonusScoresList& bonusScores) override;

    /// How full the current level is, up to 1.
    float CurrentFillValue() const;

    /// With the first multiplier, 1, and the function that starts the meter draining.
    Signal<float, float, Callback<>> OnInitialized;
    /// With the fill and the multiplier to show.
    Signal<float, float> OnValueChanged;
    /// The meter has stopped for the rest of the round.
    Signal<> OnComboBreak;
    /// The new bonus is the record's last entry.
    Signal<const ArcadeComboBonusScores&> OnBonusScore;

private:
    void StartMeter();
    Routine RunMeter();
    void DrainOneFrame();
    void ApplyAnswer(BonusScoresList& bonusScores, int index, const AnswerViewModel& answer);
    float MeterCapacity() const;

    /// The meter, in levels.
    float _currentComboFloat = 0;
    int _currentCombo = 0;
    bool _hasBreakCombo = false;
    Seconds _lastTimePlayed{};
    RoutineHandle _updateRoutine;
};

} // namespace plinkary

#pragma once

#include "foundation/Signal.h"
#include "round/modes/GameModeHandler.h"
#include "round/modes/GameModes.h"

namespace plinkary {

/// Pays for each valid answer from the second in a row. Once such a streak is broken, the round has no other.
class ComboBonusModeHandler final : public BaseGameModeHandler<ComboBonusMode>,
                                    public IBonusScoreHandler,
                                    public IProcessGameInputHandler {
public:
    using BaseGameModeHandler::BaseGameModeHandler;

    void GetBonusScoreForAnswer(BonusScoresList& bonusScores, int index, AnswerViewModel& answer,
                                Seconds time) override;
    void OnInput(const AnswerViewModel& /*answer*/, bool /*isExtraAnswer*/, Seconds /*time*/) override {}
    void OnDuplicated(const AnswerViewModel& answer, Seconds time) override;

    Signal<const ComboScoreBonus&> OnCombo;
    Signal<const ComboScoreBonus&> OnComboBroken;

private:
    void EndStreak();

    bool _hasBreakCombo = false;
    int _numCorrectAnswer = 0;
    std::shared_ptr<ComboScoreBonus> _comboScore;
};

} // namespace plinkary

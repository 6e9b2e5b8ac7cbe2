/*
 * Counts valid answers in a row and adds a bonus entry from the second one on, until an invalid or
 * duplicated answer ends the streak.
 */
#include "round/modes/handlers/ComboBonusModeHandler.h"

#include "foundation/math/Saturating.h"

namespace plinkary {

namespace {

constexpr int shortestCombo = 2;

} // namespace

void ComboBonusModeHandler::GetBonusScoreForAnswer(BonusScoresList& bonusScores, int index, AnswerViewModel& answer,
                                                   Seconds /*time*/) {
    _comboScore = FindOrAddBonus<ComboScoreBonus>(bonusScores);
    if (!answer.isValidAnswer()) {
        EndStreak();
        return;
    }
    if (_hasBreakCombo || ++_numCorrectAnswer < shortestCombo) {
        return;
    }
    // With pointForInitial 5 and pointForSubsequent 2, the second valid answer pays 7 and the
    // third pays 2.
    const int opening = _numCorrectAnswer == shortestCombo ? ModeData().pointForInitial : 0;
    _comboScore->state = ComboScoreBonus::State::Combo;
    _comboScore->answerBonusScores.push_back({index, SaturatingAdd(opening, ModeData().pointForSubsequent)});
    OnCombo.Emit(*_comboScore);
}

void ComboBonusModeHandler::OnDuplicated(const AnswerViewModel& /*answer*/, Seconds /*time*/) {
    EndStreak();
}

void ComboBonusModeHandler::EndStreak() {
    // A lone valid answer is no streak, so losing it leaves a later combo possible. The count
    // check also protects _comboScore, which is still null if a duplicate comes before the first
    // answer.
    if (std::exchange(_numCorrectAnswer, 0) >= shortestCombo) {
        _hasBreakCombo = true;
        _comboScore->state = ComboScoreBonus::State::ComboBreak;
        OnComboBroken.Emit(*_comboScore);
    }
}

} // namespace plinkary

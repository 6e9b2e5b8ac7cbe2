/*
 * Turns the signals of two combo mode handlers into changes on the round screen. The plain combo
 * appends its total to the answer list as a row, while the arcade combo drives a meter and writes
 * its bonus onto the last answer's row. Both reach the list through the screen, and neither keeps
 * a score of its own.
 */
#include "round/screen/modes/ComboUIHandlers.h"

#include "foundation/text/Format.h"
#include "round/screen/CoreGameUI.h"
#include "round/screen/answers/AnswerList.h"
#include "round/screen/answers/AnswerView.h"

namespace plinkary {

void ComboBonusModeUIHandler::RegisterHandler(ComboBonusModeHandler& handler) {
    handler.OnCombo.Connect(this, &ComboBonusModeUIHandler::OnCombo);
    // A repeat breaks the combo without a row of its own, and the next answer would take the total's row over.
    handler.OnComboBroken.Connect(this, [this](const ComboScoreBonus&) { _coreGameUI->Answers().KeepLastCombo(); });
}

void ComboBonusModeUIHandler::OnCombo(const ComboScoreBonus& bonus) {
    // A bonus in another state leaves the list as it is.
    if (bonus.state == ComboScoreBonus::State::Combo) {
        _coreGameUI->Answers().CreateNewContentAsBonus(bonus.GetTotalScore());
        _coreGameUI->Answers().ScrollToBottom();
    }
}

void ArcadeComboBonusModeUIHandler::RegisterHandler(ArcadeComboBonusModeHandler& handler) {
    handler.OnInitialized.Connect(this, &ArcadeComboBonusModeUIHandler::OnInitialized);
    handler.OnValueChanged.Connect(this, &ArcadeComboBonusModeUIHandler::OnValueChanged);
    handler.OnComboBreak.Connect(this, &ArcadeComboBonusModeUIHandler::OnComboBreak);
    handler.OnBonusScore.Connect(this, &ArcadeComboBonusModeUIHandler::OnBonusScore);
}

// The meter starts at 0 whatever fill the signal carries. The callback runs last, once the meter
// is on and shows its values.
void ArcadeComboBonusModeUIHandler::OnInitialized(float /*fill*/, float combo, const Callback<>& callback) {
    _comboMeterGroup->SetActive(true);
    OnValueChanged(0, combo);
    callback();
}

void ArcadeComboBonusModeUIHandler::OnValueChanged(float fill, float combo) {
    _comboMeterFiller->SetValue(fill);
    _comboBonusLabel->SetText(Format("{0}x", combo));
}

void ArcadeComboBonusModeUIHandler::OnComboBreak() {
    _comboMeterGroup->SetActive(false);
}

// Shows the newest entry only, so the scores must hold at least one. Without an answer row the
// bonus goes unshown.
void ArcadeComboBonusModeUIHandler::OnBonusScore(const ArcadeComboBonusScores& scores) {
    if (AnswerView* row = _coreGameUI->Answers().LastAnswerRow()) {
        row->UpdateAcardeBonusScore(scores.answerBonusScores.back().score);
    }
}

} // namespace plinkary

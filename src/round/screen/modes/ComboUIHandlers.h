#pragma once

#include "engine/scene/Child.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "round/modes/GameModeUIHandler.h"
#include "round/modes/handlers/ArcadeComboBonusModeHandler.h"
#include "round/modes/handlers/ComboBonusModeHandler.h"

namespace plinkary {

/// Keeps the combo's total at the end of the answer list, and where it stood once the combo breaks.
class ComboBonusModeUIHandler final : public MonoGameModeUIHandler<ComboBonusModeHandler> {
    void RegisterHandler(ComboBonusModeHandler& handler) override;
    void OnCombo(const ComboScoreBonus& bonus);
};

/// The arcade combo's meter, and a badge on each answer that it pays, so the rows add up to the round's score.
class ArcadeComboBonusModeUIHandler final : public MonoGameModeUIHandler<ArcadeComboBonusModeHandler> {
public:
    void OnInitialized(float fill, float combo, const Callback<>& callback);
    void OnValueChanged(float fill, float combo);
    void OnComboBreak();
    void OnBonusScore(const ArcadeComboBonusScores& scores);

private:
    void RegisterHandler(ArcadeComboBonusModeHandler& handler) override;

    Child<Node> _comboMeterGroup{this, "comboMeter"};
    Child<ProgressBar> _comboMeterFiller{this, "comboMeterFill"};
    Child<Label> _comboBonusLabel{this, "comboMultiplier"};
};

} // namespace plinkary

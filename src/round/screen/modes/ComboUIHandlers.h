#pragma once

#include "engine/scene/Child.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "round/modes/GameModeUIHandler.h"
#include "round/modes/handlers/ArcadeComboBonusModeHandler.h"
#include "round/modes/handlers/ComboBonusModeHandler.h"

namespace plinkary {

/// Keeps the combo's total at the end of the answer list.
class ComboBonusModeUIHandler final : public MonoGameModeUIHandler<ComboBonusModeHandler> {
    void RegisterHandler(ComboBonusModeHandler& handler) override;
    void OnCombo(const ComboScoreBonus& bonus);
};

/// The arcade combo's meter and badges. It subscribes to none of the mode's events: that bonus is paid unseen.
class ArcadeComboBonusModeUIHandler final : public MonoGameModeUIHandler<ArcadeComboBonusModeHandler> {
public:
    void OnInitialized(float fill, float combo, const Callback<>& callback);
    void OnValueChanged(float fill, float combo);
    void OnComboBreak();
    void OnBonusScore(const ArcadeComboBonusScores& scores);

private:
    void RegisterHandler(ArcadeComboBonusModeHandler& /*handler*/) override {}

    Child<Node> _comboMeterGroup{this, "comboMeter"};
    Child<ProgressBar> _comboMeterFiller{this, "comboMeterFill"};
    Child<Label> _comboBonusLabel{this, "comboMultiplier"};
};

} // namespace plinkary

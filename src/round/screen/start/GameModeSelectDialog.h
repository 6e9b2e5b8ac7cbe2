#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/Toggle.h"
#include "ui/screens/BaseScreen.h"

namespace plinkary {

class CoreGameController;

/// Chooses the bonus modes of a match. Its parameter is a `Handle<CoreGameController>`.
class GameModeSelectDialog final : public BaseScreen {
public:
    void OnShow(const Param& param) override;

private:
    void Awake() override;
    void StartGame();

    /// Calls `visit` with the type and the toggle of each mode, in the order in which they join a match.
    template <class Visit>
    void ForEachMode(Visit visit);

    Child<Toggle> _toggleQuickDraw{this, "quickDraw"};
    Child<Toggle> _toggleComboMeter{this, "comboMeter"};
    Child<Toggle> _togglePrecisionBonus{this, "precisionBonus"};
    Child<Toggle> _toggleBonusRound{this, "bonusRound"};
    Child<Toggle> _toggleFreeStyleLetterBonus{this, "freeStyleLetterBonus"};
    Child<Toggle> _toggleArcadeComboBonus{this, "arcadeComboBonus"};
    Child<Button> _start{this, "start"};

    Handle<CoreGameController> _coreGameController;
};

} // namespace plinkary

#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "ui/screens/BaseScreen.h"

namespace plinkary {

/// Explains the power-up that the tutorial has just unlocked. Its parameter is a `PowerUpType`.
class PowerUpExplainDialog final : public BaseScreen {
public:
    void OnShow(const Param& param) override;
    Routine TransitionExit(Param /*param*/) override { return FadeOut(0.2s); }

private:
    void Awake() override { _gotIt->onClick.Connect(this, &PowerUpExplainDialog::OnBack); }

    Child<Label> _lblName{this, "name"};
    Child<Label> _lblDescription{this, "description"};
    Child<Button> _gotIt{this, "gotIt"};
};

} // namespace plinkary

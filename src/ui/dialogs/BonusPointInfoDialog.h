#pragma once

#include "engine/widgets/Button.h"
#include "ui/screens/BaseScreen.h"

namespace plinkary {

/// Explains how a round's bonus points come about.
class BonusPointInfoDialog final : public BaseScreen {
    void Awake() override { _ok->onClick.Connect(this, &BonusPointInfoDialog::Close); }

    Child<Button> _ok{this, "ok"};
};

} // namespace plinkary

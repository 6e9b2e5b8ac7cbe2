#pragma once

#include "engine/widgets/Button.h"
#include "ui/screens/BaseScreen.h"

namespace plinkary {

/// Says where rewards come from. Granted ones are presented by `RewardDialog`.
class RewardScreen final : public BaseScreen {
    void Awake() override { _back->onClick.Connect(this, &RewardScreen::Close); }

    Child<Button> _back{this, "back"};
};

} // namespace plinkary

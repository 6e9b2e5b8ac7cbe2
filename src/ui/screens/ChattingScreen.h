#pragma once

#include "engine/widgets/Button.h"
#include "ui/screens/BaseScreen.h"

namespace plinkary {

/// Where a match's chat button leads. The game has no chat, and the template says so.
class ChattingScreen final : public BaseScreen {
    void Awake() override { _back->onClick.Connect(this, &ChattingScreen::Close); }

    Child<Button> _back{this, "back"};
};

} // namespace plinkary

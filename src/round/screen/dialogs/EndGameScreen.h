#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "ui/screens/BaseScreen.h"

namespace plinkary {

/// The plain outcome of a match. Its parameter is a `MatchPtr`.
class EndGameScreen final : public BaseScreen {
public:
    void OnSetup(const Param& param) override;

private:
    void Awake() override { _ok->onClick.Connect(this, &EndGameScreen::Close); }

    Child<Label> _content{this, "outcome"};
    Child<Button> _ok{this, "ok"};
};

} // namespace plinkary

#pragma once

#include "engine/widgets/Button.h"
#include "ui/manager/UIManager.h"
#include "ui/screens/BaseScreen.h"

namespace plinkary {

/// The logo and one button, which loads the scene that the template names.
class TitleUi final : public BaseScreen {
private:
    void Awake() override { _play->onClick.Connect(this, &TitleUi::OnClickPlay); }
    void OnClickPlay() { _uiManager->LoadScene(GetNode().Get<std::string>("nextScene")); }

    Inject<UIManager> _uiManager{this};
    Child<Button> _play{this, "titlePlay"};
};

} // namespace plinkary

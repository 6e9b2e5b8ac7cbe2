#pragma once

#include "engine/widgets/Button.h"
#include "ui/screens/AnimatedScreen.h"

namespace plinkary {

class GDPRSubSystem;

/// Asks for consent to the use of the player's data. The only other way out is to quit.
class GDPRScreen final : public AnimatedScreen {
public:
    void OnBack() override;

private:
    void Awake() override;

    void OnAgree();

    Inject<UIManager> _uiManager{this};
    Inject<GDPRSubSystem> _gdprSubSystem{this};
    Child<Button> _agree{this, "agree"};
    Child<Button> _terms{this, "terms"};
    Child<Button> _privacy{this, "privacy"};
};

} // namespace plinkary

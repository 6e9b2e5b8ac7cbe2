#pragma once

#include "engine/scene/Component.h"

namespace plinkary {

class UIManager;

/// An older way to the bonus screen, kept among the services. It shows the screen without paying anything: the menu
/// goes through `DailyLoginBonusSystem` instead.
class DailyLoginBonusManager final : public Component {
public:
    bool CheckCanShowLoginBonus() const { return true; }
    Routine ShowDailyLoginBonus();

private:
    Inject<UIManager> _uiManager{this};
};

} // namespace plinkary

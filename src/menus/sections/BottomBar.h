#pragma once

#include "core/Param.h"
#include "engine/scene/Component.h"
#include "foundation/math/Color.h"

namespace plinkary {

class GameEventManager;

struct ScreenColor {
    std::string screen;
    Color color;
};

/// Gives its node the colour of whichever screen has come to the front, fading it out on the way. The template lists
/// the screens and their colours in `barColorConfig`, as {"screen": name, "color": "#RRGGBB"}.
class BottomBar final : public Component {
private:
    void Awake() override;
    void Start() override;
    void Handler(int eventId, const Param& screenName);

    Inject<GameEventManager> _eventManager{this};

    std::vector<ScreenColor> _barColorConfig;
};

} // namespace plinkary

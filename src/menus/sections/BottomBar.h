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

/// Gives its node the colour of whichever screen has come to the front, fading it out on the way.
class BottomBar final : public Component {
public:
    explicit BottomBar(std::vector<ScreenColor> barColorConfig) : _barColorConfig(std::move(barColorConfig)) {}

private:
    void Start() override;
    void Handler(int eventId, const Param& screenName);

    Inject<GameEventManager> _eventManager{this};

    std::vector<ScreenColor> _barColorConfig;
};

} // namespace plinkary

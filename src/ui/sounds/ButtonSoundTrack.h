#pragma once

#include "engine/scene/Component.h"

namespace plinkary {

class GameEventManager;

/// Raises the click sound's event for every control that takes a tap. A template picks another click with `sound`.
class ButtonSoundTrack final : public Component {
    void Awake() override;
    void OnTapped(const Node& control);

    Inject<GameEventManager> _eventManager{this};
};

} // namespace plinkary

#pragma once

#include "engine/scene/Component.h"

namespace plinkary {

class GameEventManager;
class UIBuilder;
class UIManager;

/// Raises the event from which the audio system plays the sounds of entering and leaving UIs.
class UiSoundTracker final : public Component {
    void Awake() override;
    void Track(const UIBuilder& builder, bool isEnter);

    Inject<UIManager> _manager{this};
    Inject<GameEventManager> _gameEvent{this};
};

} // namespace plinkary

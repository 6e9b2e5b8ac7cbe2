#pragma once

#include "engine/scene/Component.h"

namespace plinkary {

class UIManager;
struct SceneBuilder;

/// Clears the UI when a scene goes, and shows the start UIs of the one that comes.
class UIChangeScene final : public Component {
    void Awake() override;
    void RemoveSceneUIs();
    void ShowStartUIs(const SceneBuilder& scene);

    Inject<UIManager> _uiManager{this};
};

} // namespace plinkary

#pragma once

#include "engine/scene/Component.h"

namespace plinkary {

class GameData;
class UIManager;

/// For a scene without a loading layer: sends a known player on to the next scene, and a new one to the login screen.
class TitleController final : public Component {
public:
    explicit TitleController(std::string nextSceneName) : _nextSceneName(std::move(nextSceneName)) {}

private:
    void Start() override;

    Inject<UIManager> _uiManager{this};
    Inject<GameData> _data{this};
    std::string _nextSceneName;
};

} // namespace plinkary

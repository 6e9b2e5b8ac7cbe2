#pragma once

#include "engine/scene/Component.h"

namespace plinkary {

class BaseUI;
class GameEventManager;
class UIManager;

struct UIBackKeyConfig {
    /// The layers that may answer the back key, in the order in which they are asked.
    std::vector<std::string> layers;
};

/// Keeps the list of presented UIs, and gives the back key to the newest one on the first layer that has any.
class UIHandleBackKey final : public Component {
public:
    explicit UIHandleBackKey(UIBackKeyConfig config) : _config(std::move(config)) {}

    /// Oldest first.
    std::vector<BaseUI*> PresentList();

private:
    void Awake() override;
    void Update() override;

    void PresentUI(BaseUI* ui);
    void CloseUI(const BaseUI* ui);

    Inject<UIManager> _uiManager{this};
    Inject<GameEventManager> _gameEvent{this};
    UIBackKeyConfig _config;
    std::vector<Handle<BaseUI>> _presentList;
};

} // namespace plinkary

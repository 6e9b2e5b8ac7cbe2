#pragma once

#include "engine/scene/Component.h"
#include "ui/manager/UIBuilder.h"

namespace plinkary {

class AnalyticManager;
class BaseUI;
class GameEventManager;
class UIManager;

/// Reports the screen or named dialog that the player is looking at: a screen by its name, a dialog by its
/// analytics name, and on a dialog's closing whatever it uncovers.
class UITracker final : public Component {
private:
    void Start() override;

    void OnEnter(const UIBuilderPtr& builder, BaseUI* ui);
    void OnExit(const UIBuilderPtr& builder, BaseUI* ui);
    void Report(const std::string& name);

    Inject<UIManager> _uiManager{this};
    Inject<AnalyticManager> _analytic{this};
    Inject<GameEventManager> _eventManager{this};
};

} // namespace plinkary

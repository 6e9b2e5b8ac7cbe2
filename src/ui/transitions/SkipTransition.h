#pragma once

#include "engine/scene/Component.h"
#include "ui/manager/UIBuilder.h"

namespace plinkary {

class BaseUI;
class GameEventManager;
class UIManager;

/// Lets a tap race through the push or pop of the listed UIs, by speeding up the whole game until it has ended.
class SkipTransition final : public Component {
public:
    explicit SkipTransition(std::vector<std::string> uiNames) : _uiNames(std::move(uiNames)) {}

    void OnTapSkip();

private:
    void Awake() override;
    void OnDestroy() override;

    void TransitionBegin(const UIBuilderPtr& builder, BaseUI* ui);
    void TransitionEnd(const UIBuilderPtr& builder, BaseUI* ui);
    Routine StopSkipping();

    Inject<UIManager> _uiManager{this};
    Inject<GameEventManager> _gameEvent{this};
    std::vector<std::string> _uiNames;
    std::vector<UIBuilderPtr> _inTransitions;
    bool _canSkip = false;
    bool _skipping = false;
};

} // namespace plinkary

#pragma once

#include "engine/scene/Child.h"
#include "engine/widgets/Button.h"

namespace plinkary {

/// One tab of the navigation bar: the screen that it opens, and whether it is the chosen one.
class NavigationItem final : public Component {
public:
    /// The registered name of the tab's screen.
    std::string UiName() const { return GetNode().Get<std::string>("uiName"); }

    bool IsOn() const { return _isOn; }
    /// Raises `onToggle` only for a change.
    void SetIsOn(bool on);
    void OnValueChanged(bool isSelected);

    Node& Icon() const { return *_icon; }

    /// The player asks for this tab.
    Signal<> onTapped;
    Signal<bool> onToggle;

private:
    void Awake() override;

    Child<Button> _toggle{this, "."};
    Child<Node> _icon{this, "navIcon"};
    bool _isOn = false;
};

} // namespace plinkary

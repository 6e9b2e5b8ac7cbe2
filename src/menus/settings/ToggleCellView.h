#pragma once

#include "engine/scene/Child.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Toggle.h"

namespace plinkary {

class LocalizationSystem;

/// An on/off line of the settings, whose label says "Music On" or "Music Off".
class ToggleCellView final : public Component {
public:
    ToggleCellView& SetValue(bool isOn);
    ToggleCellView& SetInteractable(bool interactable);
    ToggleCellView& SetOnToggleChange(Callback<bool> toggleChanged);
    bool IsOn() const { return _toggle->IsOn(); }
    /// Names the state again, in the current language.
    void RefreshText() { ApplyLook(IsOn()); }
    /// Opens the system's notification settings for the game.
    void OnClickPushNotification();

private:
    void Awake() override;
    void OnToggleChange(bool isOn);
    void OnItemClick();
    void ApplyLook(bool isOn);

    Inject<LocalizationSystem> _localizationSystem{this};
    Child<Toggle> _toggle{this, "toggle"};
    Child<Label> _label{this, "."};
    Child<Button> _row{this, "."};
    Callback<bool> _onToggleChanged;
};

} // namespace plinkary

#pragma once

#include "engine/scene/Child.h"
#include "engine/widgets/Toggle.h"

namespace plinkary {

/// Makes a toggle a tab, which cannot be switched off by pressing it again.
class ToggleChangeValue final : public Component {
    void Awake() override {
        _toggle->onValueChanged.Connect(this, [this](bool on) { _toggle->SetInteractable(!on); });
    }

    Child<Toggle> _toggle{this, "."};
};

} // namespace plinkary

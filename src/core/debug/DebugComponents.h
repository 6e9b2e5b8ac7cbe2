#pragma once

#include "engine/scene/Child.h"
#include "engine/widgets/Toggle.h"

namespace plinkary {

/// Shows its item only when the item's property `activeInProduction` is true.
class ActiveByDebug final : public Component {
public:
    bool AllowActive() const;

private:
    void Awake() override { SetActive(AllowActive()); }
};

/// Shows and hides its item with the main debug switch, by the item's properties `activeInNormalMode`,
/// `activeInDebugMode` and `activeInPretendProductionMode`. Only the last is true by default.
class ActiveByDebugMode final : public Component {
public:
    bool AllowActive() const;

private:
    void Awake() override;
    void Apply() { SetActive(AllowActive()); }
};

/// Makes the toggle that it is on work the main debug switch.
class ToggleDebugMode final : public Component {
    void Start() override;

    Child<Toggle> _toggle{this, "."};
};

} // namespace plinkary

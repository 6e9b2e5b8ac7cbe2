#pragma once

#include "engine/widgets/Control.h"

namespace plinkary {

/// A switch or check box.
class Toggle : public Control {
public:
    Signal<bool> onValueChanged;

    bool IsOn() const;
    /// Raises `onValueChanged` when the value is new.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

protected:
    void Awake() override;
};

} // namespace plinkary

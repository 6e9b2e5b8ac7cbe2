#pragma once

#include "engine/widgets/Control.h"

namespace plinkary {

/// A value that the player drags.
class Slider : public Control {
public:
    Signal<float> onValueChanged;

    float GetValue() const;
    /// Keeps the value within the range, and raises `onValueChanged` when it is new.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    void SetRange(float from, float to);

protected:
    void Awake() override;
};

} // namespace plinkary

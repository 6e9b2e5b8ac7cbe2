#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Child.h"
#include "engine/widgets/Button.h"

namespace plinkary {

/// Squeezes a bare TapArea while it is pressed, unless it is not interactable. The finger sliding away releases it as
/// lifting does. The kit's buttons have a press of their own.
class ScaleButtonOnClick final : public Component {
    void Awake() override;
    void ScaleTo(float scale, Seconds duration, Ease ease);

    Child<Button> _target{this, "."};
    Tween _scaling;
};

} // namespace plinkary

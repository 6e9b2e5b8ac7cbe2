#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

namespace plinkary {

/// Shakes a background between random points about its place, and leaves it where it was.
class SpineBackgroundShake final : public Component {
public:
    void Shake();

    Vector2 shakeVariant{16, 16};
    Seconds shakeDuration = 0.4s;
    int shakePerSecond = 20;

private:
    Sequence _shaking;
};

} // namespace plinkary

#pragma once

namespace plinkary {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// How far the "back" curves overshoot unless told otherwise: about a tenth of the way.
inline constexpr float defaultOvershoot = 1.70158f;

/// The curve's value at `progress`: exactly 0 at 0 and 1 at 1.
float Eased(Ease ease, float progress, float overshoot = defaultOvershoot);

} // namespace plinkary

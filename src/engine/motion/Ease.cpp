#include "engine/motion/Ease.h"

#include <QEasingCurve>

namespace plinkary {
namespace {

QEasingCurve::Type CurveOf(Ease ease) {
    using enum QEasingCurve::Type;
    // Both lists run In, Out, InOut within a family; only the order of the families differs.
    constexpr QEasingCurve::Type families[] = {InSine, InQuad, InCubic,   InQuart, InQuint,
                                               InExpo, InCirc, InElastic, InBack,  InBounce};
    if (ease == Ease::Linear) {
        return Linear;
    }
    const int index = static_cast<int>(ease) - 1;
    return static_cast<QEasingCurve::Type>(families[index / 3] + index % 3);
}

} // namespace

float Eased(Ease ease, float progress, float overshoot) {
    if (progress <= 0 || progress >= 1) {
        return progress <= 0 ? 0.0f : 1.0f;
    }
    QEasingCurve curve(CurveOf(ease));
    if (overshoot != defaultOvershoot) {
        curve.setOvershoot(overshoot);
    }
    return static_cast<float>(curve.valueForProgress(progress));
}

} // namespace plinkary

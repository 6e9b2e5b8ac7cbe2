/*
 * Turns a step into an eased fraction and lets Linear place that fraction between the two end
 * values. The polynomial curves share three power helpers and differ just in exponent, while the
 * sine curves compute their fraction directly. Interpolate is the entry by enum value: it looks
 * the curve up in a table and calls it.
 */
#include "foundation/math/Easing.h"

#include "foundation/math/MathLib.h"

#include <array>
#include <cmath>

namespace plinkary::sys::Tween {
namespace {

float PowerIn(float t, float power) {
    return std::pow(t, power);
}

// PowerIn mirrored in both directions: at t = 0.5 with power 2 it gives 1 - 0.25 = 0.75.
float PowerOut(float t, float power) {
    return 1 - PowerIn(1 - t, power);
}

float PowerInOut(float t, float power) {
    return t < 0.5f ? PowerIn(2 * t, power) / 2 : (1 + PowerOut(2 * t - 1, power)) / 2;
}

} // namespace

float Interpolate(TWEEN_FUNCTION function, float src, float dst, float step) {
    // Indexed by the enum's value, so the order here must match TWEEN_FUNCTION.
    static constexpr std::array curves{Linear,         EaseInSin,      EaseOutSin,    EaseInOutSin,   SinPi,
                                       EaseInQuad,     EaseOutQuad,    EaseInOutQuad, EaseInCubic,    EaseOutCubic,
                                       EaseInOutCubic, EaseInQuart,    EaseOutQuart,  EaseInOutQuart, EaseInQuint,
                                       EaseOutQuint,   EaseInOutQuint, Absolute};
    // A negative value becomes a huge index here, so the single bounds check below covers both
    // ends.
    const auto index = static_cast<std::size_t>(function);
    return (index < curves.size() ? curves[index] : Linear)(src, dst, step);
}

float Linear(float src, float dst, float step) {
    return src + (dst - src) * step;
}

float EaseInSin(float src, float dst, float step) {
    return Linear(src, dst, std::sin(step * MathLib::PI_OVER_2));
}

float EaseOutSin(float src, float dst, float step) {
    return Linear(src, dst, 1 - std::cos(step * MathLib::PI_OVER_2));
}

float EaseInOutSin(float src, float dst, float step) {
    return Linear(src, dst, (1 - std::cos(step * MathLib::PI)) / 2);
}

// Goes out and back: it reaches dst at step 0.5 and is at src again, to within rounding, at step
// 1.
float SinPi(float src, float dst, float step) {
    return Linear(src, dst, std::sin(step * MathLib::PI));
}

float EaseInQuad(float src, float dst, float step) {
    return Linear(src, dst, PowerIn(step, 2));
}

float EaseOutQuad(float src, float dst, float step) {
    return Linear(src, dst, PowerOut(step, 2));
}

float EaseInOutQuad(float src, float dst, float step) {
    return Linear(src, dst, PowerInOut(step, 2));
}

float EaseInCubic(float src, float dst, float step) {
    return Linear(src, dst, PowerIn(step, 3));
}

float EaseOutCubic(float src, float dst, float step) {
    return Linear(src, dst, PowerOut(step, 3));
}

float EaseInOutCubic(float src, float dst, float step) {
    return Linear(src, dst, PowerInOut(step, 3));
}

float EaseInQuart(float src, float dst, float step) {
    return Linear(src, dst, PowerIn(step, 4));
}

float EaseOutQuart(float src, float dst, float step) {
    return Linear(src, dst, PowerOut(step, 4));
}

float EaseInOutQuart(float src, float dst, float step) {
    return Linear(src, dst, PowerInOut(step, 4));
}

float EaseInQuint(float src, float dst, float step) {
    return Linear(src, dst, PowerIn(step, 5));
}

float EaseOutQuint(float src, float dst, float step) {
    return Linear(src, dst, PowerOut(step, 5));
}

float EaseInOutQuint(float src, float dst, float step) {
    return Linear(src, dst, PowerInOut(step, 5));
}

// Ignores the step, so the value is already dst at step 0.
float Absolute(float, float dst, float) {
    return dst;
}

} // namespace plinkary::sys::Tween

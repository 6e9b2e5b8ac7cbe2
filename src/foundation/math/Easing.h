#pragma once

/// Easing curves as plain functions of a step from 0 to 1, which is not clamped. Screens animate with the engine's
/// tweens instead. Here the two sine curves run the other way round from the rest: EaseInSin starts fast.
namespace plinkary::sys::Tween {

enum TWEEN_FUNCTION : int {
    TWEEN_FUNCTION_LINEAR,
    TWEEN_FUNCTION_SIN_EASE_IN,
    TWEEN_FUNCTION_SIN_EASE_OUT,
    TWEEN_FUNCTION_SIN_EASE_IN_OUT,
    TWEEN_FUNCTION_SIN_PI,
    TWEEN_FUNCTION_QUAD_EASE_IN,
    TWEEN_FUNCTION_QUAD_EASE_OUT,
    TWEEN_FUNCTION_QUAD_EASE_IN_OUT,
    TWEEN_FUNCTION_CUBIC_EASE_IN,
    TWEEN_FUNCTION_CUBIC_EASE_OUT,
    TWEEN_FUNCTION_CUBIC_EASE_IN_OUT,
    TWEEN_FUNCTION_QUART_EASE_IN,
    TWEEN_FUNCTION_QUART_EASE_OUT,
    TWEEN_FUNCTION_QUART_EASE_IN_OUT,
    TWEEN_FUNCTION_QUINT_EASE_IN,
    TWEEN_FUNCTION_QUINT_EASE_OUT,
    TWEEN_FUNCTION_QUINT_EASE_IN_OUT,
    TWEEN_FUNCTION_ABSOLUTE,
};

/// An unknown function is linear.
float Interpolate(TWEEN_FUNCTION function, float src, float dst, float step);

float Linear(float src, float dst, float step);
float EaseInSin(float src, float dst, float step);
float EaseOutSin(float src, float dst, float step);
float EaseInOutSin(float src, float dst, float step);
float SinPi(float src, float dst, float step);
float EaseInQuad(float src, float dst, float step);
float EaseOutQuad(float src, float dst, float step);
float EaseInOutQuad(float src, float dst, float step);
float EaseInCubic(float src, float dst, float step);
float EaseOutCubic(float src, float dst, float step);
float EaseInOutCubic(float src, float dst, float step);
float EaseInQuart(float src, float dst, float step);
float EaseOutQuart(float src, float dst, float step);
float EaseInOutQuart(float src, float dst, float step);
float EaseInQuint(float src, float dst, float step);
float EaseOutQuint(float src, float dst, float step);
float EaseInOutQuint(float src, float dst, float step);
float Absolute(float src, float dst, float step);

} // namespace plinkary::sys::Tween

#pragma once

#include "foundation/math/Vector.h"
#include "foundation/time/Seconds.h"

namespace plinkary::MathLib {

inline constexpr float PI = 3.1415927f;
inline constexpr float PI_OVER_2 = 1.5707964f;

bool ApproximatelyEquals(Vector3 a, Vector3 b);
Vector3 MultiplyVectors(Vector3 v, Vector3 w);
/// The direction from `src` to `dst`, in radians from 0 up to 2π.
float GetLargeAngle(Vector2 src, Vector2 dst);

/// One frame of a critically damped approach that never overshoots. `velocity` carries over between frames.
float SmoothDamp(float current, float target, float& velocity, Seconds smoothTime, Seconds deltaTime);
/// The same for three angles in degrees, each going the short way round.
Vector3 SmoothDampEuler(Vector3 current, Vector3 target, Vector3& velocity, Seconds smoothTime, Seconds deltaTime);

} // namespace plinkary::MathLib

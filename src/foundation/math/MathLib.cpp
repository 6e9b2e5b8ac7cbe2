/*
 * Helpers for vectors and angles, and a spring-like smoothing that is advanced once per frame. The
 * caller keeps the velocity between frames and passes it back in; the Euler variant runs the
 * scalar one on each axis.
 */
#include "foundation/math/MathLib.h"

#include <algorithm>

namespace plinkary::MathLib {

bool ApproximatelyEquals(Vector3 a, Vector3 b) {
    // Compares squares to avoid a root: the points must be less than 0.01 apart.
    return (a - b).SqrMagnitude() < 0.0001f;
}

Vector3 MultiplyVectors(Vector3 v, Vector3 w) {
    return {v.x * w.x, v.y * w.y, v.z * w.z};
}

float GetLargeAngle(Vector2 src, Vector2 dst) {
    const float angle = std::atan2(dst.y - src.y, dst.x - src.x);
    return angle < 0 ? angle + 2 * PI : angle;
}

float SmoothDamp(float current, float target, float& velocity, Seconds smoothTime, Seconds deltaTime) {
    // The lower bound keeps a zero smoothing time from dividing by zero.
    const auto frequency = static_cast<float>(2 / std::max(smoothTime.count(), 0.0001));
    const auto elapsed = static_cast<float>(deltaTime.count());
    const float decay = std::exp(-frequency * elapsed);
    const float offset = current - target;
    const float drift = (velocity + frequency * offset) * elapsed;
    const float nextOffset = (offset + drift) * decay;
    // Opposite signs mean that this frame would cross the target, so it stops there.
    if (offset * nextOffset < 0) {
        velocity = 0;
        return target;
    }
    velocity = (velocity - frequency * drift) * decay;
    return target + nextOffset;
}

Vector3 SmoothDampEuler(Vector3 current, Vector3 target, Vector3& velocity, Seconds smoothTime, Seconds deltaTime) {
    for (const auto axis : {&Vector3::x, &Vector3::y, &Vector3::z}) {
        const float difference = target.*axis - current.*axis;
        // Wraps the difference into 0 to 360: from 350 to 10 it is -340, which becomes 20, so the
        // goal is 370.
        const float turn = std::clamp(difference - std::floor(difference / 360) * 360, 0.0f, 360.0f);
        const float goal = current.*axis + (turn > 180 ? turn - 360 : turn);
        current.*axis = SmoothDamp(current.*axis, goal, velocity.*axis, smoothTime, deltaTime);
    }
    return current;
}

} // namespace plinkary::MathLib

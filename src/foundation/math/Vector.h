/*
 * Plain two- and three-component float vectors with componentwise arithmetic, usable in constant
 * expressions except for lengths and comparison. Operators return new values, and the compound
 * ones assign the result of the binary ones.
 */
#pragma once

#include "foundation/json/Record.h"

#include <cmath>

namespace plinkary {

struct Vector2 {
    float x = 0;
    float y = 0;

    // hypot avoids the overflow that squaring large components could cause.
    float Magnitude() const { return std::hypot(x, y); }

    constexpr Vector2 operator+(Vector2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vector2 operator-(Vector2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vector2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vector2& operator+=(Vector2 other) { return *this = *this + other; }
    constexpr Vector2& operator-=(Vector2 other) { return *this = *this - other; }
    // Compares components exactly, so results of rounding may differ; a NaN component makes a
    // vector unequal even to itself.
    bool operator==(const Vector2&) const = default;

    PV_RECORD(Vector2, (), x, y)
};

struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    // Needs no root, which suits comparing distances, provided that the limit is squared too.
    constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
    float Magnitude() const { return std::hypot(x, y, z); }

    constexpr Vector3 operator+(Vector3 other) const { return {x + other.x, y + other.y, z + other.z}; }
    constexpr Vector3 operator-(Vector3 other) const { return {x - other.x, y - other.y, z - other.z}; }
    constexpr Vector3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
    bool operator==(const Vector3&) const = default;

    PV_RECORD(Vector3, (), x, y, z)
};

/// `t` is not clamped.
constexpr Vector2 Lerp(Vector2 from, Vector2 to, float t) {
    return from + (to - from) * t;
}

// A `t` outside 0 to 1 extrapolates: from 2 to 6 at 1.5 gives 8.
constexpr Vector3 Lerp(Vector3 from, Vector3 to, float t) {
    return from + (to - from) * t;
}

} // namespace plinkary

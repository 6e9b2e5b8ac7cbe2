#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <limits>

namespace plinkary {

/// A sum that stops at the ends of its type's range, for numbers that come from outside.
template <std::signed_integral T>
constexpr T SaturatingAdd(T a, T b) {
    T sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) {
        return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
    }
    return sum;
}

/// The whole part of a number, stopping at the ends of the range of `int`. 0 when it is not a number.
inline int SaturatingInt(double value) {
    using Limits = std::numeric_limits<int>;
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

} // namespace plinkary

#pragma once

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

} // namespace plinkary

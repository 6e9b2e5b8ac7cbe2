#pragma once

#include <boost/multiprecision/cpp_int.hpp>

#include <string>
#include <utility>
#include <vector>

namespace plinkary {

using BigInteger = boost::multiprecision::cpp_int;

/// `total` plus every value, without overflow however large they grow.
inline BigInteger Sum(BigInteger total, const std::vector<BigInteger>& values) {
    for (const BigInteger& value : values) {
        total += value;
    }
    return total;
}

/// The same over the values of named entries.
inline BigInteger Sum(BigInteger total, const std::vector<std::pair<std::string, BigInteger>>& entries) {
    for (const auto& [name, value] : entries) {
        total += value;
    }
    return total;
}

} // namespace plinkary

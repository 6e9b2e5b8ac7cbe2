#pragma once

#include "foundation/text/Utf.h"

#include <cstdint>

namespace plinkary {

/// The 32-bit hash behind event ids and text keys, taken over the name's UTF-16 units. Stored data depends on it.
constexpr std::int32_t StringHash(std::string_view name) {
    std::uint32_t accumulators[2] = {5381, 5381};
    std::size_t position = 0;
    ForEachUtf16Unit(name, [&](char16_t unit) {
        std::uint32_t& hash = accumulators[position++ % 2];
        hash = ((hash << 5) + hash) ^ unit;
    });
    return static_cast<std::int32_t>(accumulators[0] + accumulators[1] * 1566083941u);
}

} // namespace plinkary

#pragma once

#include "core/Param.h"
#include "foundation/TypeName.h"

#include <chrono>
#include <stdexcept>
#include <string>
#include <string_view>

/// Hands values from one scene to the next. Entries expire by the device's clock, and survive a reboot.
namespace plinkary::MemCached {

/// Longer than any process.
inline constexpr std::chrono::seconds infinity{2147483647};

/// Does nothing when the key or the data is empty. An entry is still valid during the second in which it expires.
void Set(std::string_view key, Param data, std::chrono::seconds lifespan = infinity, std::string_view category = {});

/// No value when the key is missing.
Param GetParam(std::string_view key, bool isRemove = false);

/// `T{}` when the key is missing; throws when it holds another type. Records are held as `std::shared_ptr`.
template <class T>
T Get(std::string_view key, bool isRemove = false) {
    const Param data = GetParam(key, isRemove);
    if (data.HasValue() && !data.As<T>()) {
        throw std::logic_error("The cached \"" + std::string(key) + "\" is not a " + std::string(TypeName<T>()));
    }
    return data.ValueOr(T{});
}

void Clear(std::string_view category);
void CheckExpiredData();

} // namespace plinkary::MemCached

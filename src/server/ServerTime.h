#pragma once

#include <chrono>
#include <functional>

namespace plinkary::server {

/// A moment, as precise as the server stores and reports it.
using Instant = std::chrono::sys_time<std::chrono::milliseconds>;
using Clock = std::function<Instant()>;

inline Instant SystemNow() {
    return std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
}

} // namespace plinkary::server

#pragma once

#include <chrono>

namespace plinkary {

/// A span of frame time or real time. Write constants as `0.5s`.
using Seconds = std::chrono::duration<double>;

using namespace std::chrono_literals;

} // namespace plinkary

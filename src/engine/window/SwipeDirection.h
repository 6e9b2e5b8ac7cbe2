#pragma once

namespace plinkary {

/// The way a finger moves.
enum class SwipeDirection { Left, Right, Up, Down };

} // namespace plinkary

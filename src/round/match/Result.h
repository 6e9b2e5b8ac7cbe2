#pragma once

#include "foundation/text/EnumNames.h"

namespace plinkary {

/// The outcome of a match for the local player.
enum class Result { NotOver, Win, Lose, Draw, Resign, Rejected };
PV_ENUM(Result, NotOver, Win, Lose, Draw, Resign, Rejected)

} // namespace plinkary

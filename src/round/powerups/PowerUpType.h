#pragma once

#include "foundation/text/EnumNames.h"

namespace plinkary {

/// The two power-ups that the tutorial unlocks: extra time and the extra answer. They are saved by name.
enum class PowerUpType { TimeBonus, FreeAnswer };
PV_ENUM(PowerUpType, TimeBonus, FreeAnswer)

} // namespace plinkary

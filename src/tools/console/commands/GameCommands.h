#pragma once

#include "tools/console/DebugCommand.h"

namespace plinkary {

/// One of each of the game's console commands, in the console's order.
std::vector<std::unique_ptr<DebugCommand>> GameCommands();

} // namespace plinkary

#pragma once

#include "core/saves/SaveLayout.h"

namespace plinkary {

/// Every record that the game saves.
SaveLayout SavedRecords();

} // namespace plinkary

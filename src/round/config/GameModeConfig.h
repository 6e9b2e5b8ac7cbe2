#pragma once

#include "core/config/BaseDataTable.h"
#include "round/modes/BaseGameMode.h"

#include <vector>

namespace plinkary {

/// The game modes that the master list is copied from.
class GameModeConfig final : public BaseDataTable {
public:
    PV_RECORD(GameModeConfig, (BaseDataTable), gameModes)

    /// Logs the table in the form that remote configuration takes.
    void LogAsJson() const;

    std::vector<GameModePtr> gameModes;
};

} // namespace plinkary

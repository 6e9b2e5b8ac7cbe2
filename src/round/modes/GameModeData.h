#pragma once

#include "foundation/collections/ExactType.h"
#include "round/modes/BaseGameMode.h"

namespace plinkary {

/// A list of game modes: the master list, or those of one match.
struct GameModeData {
    PV_RECORD(GameModeData, (), gameModes)

    /// Replaces the list with copies of `modes`, skipping null entries.
    void CloneGameMode(const std::vector<GameModePtr>& modes);

    /// The first mode of exactly that type, or null.
    template <std::derived_from<BaseGameMode> T>
    std::shared_ptr<T> Find() const {
        return FindExactType<T>(gameModes);
    }

    /// A copy of the mode of that type, or a new one with its defaults.
    template <std::derived_from<BaseGameMode> T>
    std::shared_ptr<T> CopyOrCreate() const {
        const auto mode = Find<T>();
        return mode ? std::make_shared<T>(*mode) : std::make_shared<T>();
    }

    /// A mode that could not be read is null.
    std::vector<GameModePtr> gameModes;
};

} // namespace plinkary

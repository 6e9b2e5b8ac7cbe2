/*
 * Replaces a mode list with copies, built aside first so that `modes` may be `gameModes` itself.
 */
#include "round/modes/GameModeData.h"

namespace plinkary {

void GameModeData::CloneGameMode(const std::vector<GameModePtr>& modes) {
    std::vector<GameModePtr> copies;
    for (const auto& mode : modes) {
        if (mode) {
            copies.push_back(CopyOf(mode));
        }
    }
    gameModes = std::move(copies);
}

} // namespace plinkary

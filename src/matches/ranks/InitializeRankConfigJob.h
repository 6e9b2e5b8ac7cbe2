#pragma once

#include "core/jobs/Job.h"

namespace plinkary {

class GameData;
class PVGameDatabase;

/// Builds the experience curve and fits the player's experience to it.
class InitializeRankConfigJob final : public Job {
    void Execute() override;

    Inject<PVGameDatabase> _database{this};
    Inject<GameData> _gameData{this};
};

} // namespace plinkary

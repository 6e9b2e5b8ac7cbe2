#pragma once

#include "core/jobs/Job.h"

namespace plinkary {

class GameData;
class PVGameDatabase;

/// Builds the inventory over the saved record, grants the unclaimed starting gifts and binds `IInventory`.
class InitializeInventoryJob final : public Job {
    void Execute() override;

    Inject<PVGameDatabase> _database{this};
    Inject<GameData> _gameData{this};
};

} // namespace plinkary

#pragma once

#include "core/jobs/Job.h"

namespace plinkary {

class BrainCloudSystem;
class GameData;

/// Gives the profile the parts of the avatar that it lacks, and the device's country, and uploads the change.
class AvatarInitJob final : public Job {
    void Execute() override;

    Inject<GameData> _gameData{this};
    Inject<BrainCloudSystem> _bcSystem{this};
};

} // namespace plinkary

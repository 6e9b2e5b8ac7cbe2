#pragma once

#include "core/jobs/Job.h"
#include "matches/manager/MatchManager.h"

namespace plinkary {

/// Gives the match manager its master list of game modes.
class InitializeGameModesJob final : public Job {
    void Execute() override { _matchManager->LoadGameModes(); }

    Inject<MatchManager> _matchManager{this};
};

} // namespace plinkary

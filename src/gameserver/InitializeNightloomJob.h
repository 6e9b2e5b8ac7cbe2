#pragma once

#include "core/jobs/Job.h"

namespace plinkary {

/// Gives the game-server library a clean start at every boot.
class InitializeNightloomJob final : public Job {
    void Execute() override;
};

} // namespace plinkary

#pragma once

#include "core/jobs/Job.h"

#include <vector>

namespace plinkary {

class DebugCommand;

/// Hands the game's services to every console command, now or as soon as the console has made them.
class InjectDebugCommandJob final : public Job {
public:
    void OnCommandCreated(const std::vector<DebugCommand*>& commands) const;

private:
    void Execute() override;
};

/// On a cold start, the ad overlay's start-up hooks, and the console's window when this run may open it.
class InitializeDebugJob final : public Job {
    void Execute() override;
};

} // namespace plinkary

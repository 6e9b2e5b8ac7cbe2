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

/// The console's window over a tool, when this run may open it. A tool binds few services and injects none, so its
/// commands say "Inject failed" where they need one; those that need none, such as the category location, work.
class LoadConsoleJob final : public Job {
    void Execute() override;
};

} // namespace plinkary

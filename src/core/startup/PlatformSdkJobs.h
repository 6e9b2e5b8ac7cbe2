#pragma once

#include "core/jobs/CoroutineJob.h"

namespace plinkary {

/// Starts the platform SDK's dependency check, without waiting for it.
class InitializeFirebase final : public Job {
    void Execute() override;
};

/// Waits for the outcome of that check. The game starts without the SDK if need be.
class WaitFirebase final : public CoroutineJob {
    Routine ExecuteCoroutine() override;
};

} // namespace plinkary

#pragma once

#include "core/jobs/CoroutineJob.h"

namespace plinkary {

/// Binds the remote configuration and waits for its first pass of overrides, unless the platform SDK has failed.
class InitializeRemoteConfigSystemJob final : public CoroutineJob {
    Routine ExecuteCoroutine() override;
};

} // namespace plinkary

#pragma once

#include "core/jobs/Job.h"

namespace plinkary {

class PVGameDatabase;

/// Builds the exchange manager with the configured handlers and binds `IExchangeManager`. Needs the inventory.
class InitializeExchangeBundleJob final : public Job {
    void Execute() override;

    Inject<PVGameDatabase> _gameDatabase{this};
};

} // namespace plinkary

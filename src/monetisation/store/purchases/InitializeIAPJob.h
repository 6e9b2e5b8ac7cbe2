#pragma once

#include "ui/startup/BaseInitSubSystemJob.h"

namespace plinkary {

class PVGameDatabase;

/// Adds the purchase services and starts the store connection, which completes later.
class InitializeIAPJob final : public BaseInitSubSystemJob {
    void Execute() override;

    Inject<PVGameDatabase> _database{this};
};

} // namespace plinkary

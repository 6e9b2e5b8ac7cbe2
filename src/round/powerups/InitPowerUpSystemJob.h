#pragma once

#include "round/powerups/PowerupManager.h"
#include "ui/startup/BaseInitSubSystemJob.h"

namespace plinkary {

/// Adds the power-up manager to the services.
class InitPowerUpSystemJob final : public BaseInitSubSystemJob {
    void Execute() override {
        FindSystem();
        Regis<PowerupManager>();
        InjectSubSystems();
    }
};

} // namespace plinkary

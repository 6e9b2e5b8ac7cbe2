#pragma once

#include "ui/startup/BaseInitSubSystemJob.h"

namespace plinkary {

/// Adds the game's main services to the "Systems" object.
class InitSubSystemsJob final : public BaseInitSubSystemJob {
    void Execute() override;
};

} // namespace plinkary

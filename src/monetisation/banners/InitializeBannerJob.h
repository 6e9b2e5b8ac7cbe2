#pragma once

#include "core/jobs/Job.h"

namespace plinkary {

class GameEventManager;

/// Makes the banner system, and connects the holders that exist by now.
class InitializeBannerJob final : public Job {
    void Execute() override;

    Inject<GameEventManager> _gameEvent{this};
};

} // namespace plinkary

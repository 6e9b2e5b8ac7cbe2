#pragma once

#include "ui/startup/BaseInitSubSystemJob.h"

namespace plinkary {

class ISocialNetwork;

/// Adds the social login service and starts the social network's SDK, without waiting for it.
class InitializeFacebookSDKJob final : public BaseInitSubSystemJob {
    void Execute() override;

    Inject<ISocialNetwork> _network{this};
};

} // namespace plinkary

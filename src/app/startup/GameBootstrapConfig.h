#pragma once

#include "core/startup/BootstrapConfig.h"

namespace plinkary {

/// The game's start-up graph.
class GameBootstrapConfig : public BootstrapConfig {
public:
    static constexpr std::string_view kAppVersionKey = "kLastAppVersion";

    std::string Name() const override { return "GameBootstrapConfig"; }
    JobPtr CreateLoadingJob() override;

    /// Records that this version of the app has loaded its content.
    static void UpdateKeyAppVersion();
};

} // namespace plinkary

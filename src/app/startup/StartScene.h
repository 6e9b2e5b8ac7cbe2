#pragma once

#include "core/startup/BootstrapConfig.h"

namespace plinkary {

/// Registers scene 0, which holds the bootstrap, and has the next frame load it. Call it before any other scene is
/// registered. `makeConfig` is asked again at every restart.
void LoadStartScene(std::function<std::unique_ptr<BootstrapConfig>()> makeConfig);

} // namespace plinkary

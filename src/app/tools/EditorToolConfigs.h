#pragma once

#include "core/startup/BootstrapConfig.h"

#include <memory>

namespace plinkary {

/// The category editor: the game's texts and tables, then its login screen.
std::unique_ptr<BootstrapConfig> MakeCategoryEditorConfig();
/// The word engine's demo round, on the game's categories.
std::unique_ptr<BootstrapConfig> MakeWordDemoConfig();
/// The framework's test bench.
std::unique_ptr<BootstrapConfig> MakeDeveloperTestsConfig();

} // namespace plinkary

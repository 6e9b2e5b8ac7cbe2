#pragma once

#include "core/startup/BootstrapConfig.h"

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace plinkary {

/// A start-up configuration that `--tool NAME` runs instead of the game.
struct ToolEntry {
    std::string_view name;
    std::string_view description;
    std::function<std::unique_ptr<BootstrapConfig>()> makeConfig;
};

const std::vector<ToolEntry>& Tools();
/// Throws, with a line that lists the names, when there is no such tool.
const ToolEntry& FindTool(std::string_view name);

} // namespace plinkary

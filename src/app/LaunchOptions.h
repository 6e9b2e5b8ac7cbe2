#pragma once

#include "engine/window/WindowSize.h"
#include "foundation/time/DateTime.h"

#include <filesystem>
#include <optional>
#include <string>

namespace plinkary {

/// How one run of the game is set up. What is left empty comes from the device.
struct LaunchOptions {
    std::filesystem::path dataDir;
    /// Empty for the services inside the game's own process.
    std::string serverUrl;
    /// The QA start-up configuration to run instead of the game.
    std::string tool;
    std::optional<std::uint64_t> seed;
    /// Offers the testers' console, as a development build always does.
    bool console = false;
    /// "en", "fr" or "es".
    std::string language;
    std::string country;
    /// "android" or "iphone": which phone the device stands in for.
    std::string platform;
    std::optional<WindowSize> size;
    /// What the device's clock reads at launch, in UTC.
    std::optional<DateTime> now;
    /// The link that opens the game, such as a friend's challenge.
    std::string link;
};

} // namespace plinkary

#pragma once

#include <string_view>

/// Remembers which version of the app was launched last.
namespace plinkary::BootstrapLoaderState {

inline constexpr std::string_view NAME = "BootstrapLoaderState";
inline constexpr std::string_view KEY_LAST_LAUNCH_VERSION = "last_launch_version";

bool IsFirstLaunchNewVersion();
/// Records the running version as launched.
void OverrideFirstLaunch();

} // namespace plinkary::BootstrapLoaderState

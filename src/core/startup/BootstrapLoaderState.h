#pragma once

#include <string_view>

/// Remembers which version of the app was launched last.
namespace plinkary::BootstrapLoaderState {

inline constexpr std::string_view NAME = "BootstrapLoaderState";
inline constexpr std::string_view KEY_LAST_LAUNCH_VERSION = "last_launch_version";

bool IsFirstLaunchNewVersion();
/// Records the running version as launched.
void OverrideFirstLaunch();

/// Whether the version recorded under the key is other than the running one; with none recorded, it is. The log
/// names the check by `label`, or else by the key.
bool IsNewVersionSince(std::string_view key, std::string_view label = {});
/// Records the running version under the key.
void RecordVersion(std::string_view key);

} // namespace plinkary::BootstrapLoaderState

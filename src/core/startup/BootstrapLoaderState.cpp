/*
 * Compares the version text kept in the preferences under a key with the running app version, and
 * stores the running one on request. The check writes nothing, so it keeps its answer until
 * RecordVersion is called with the same key.
 */
#include "core/startup/BootstrapLoaderState.h"

#include "engine/device/Device.h"
#include "engine/storage/Preferences.h"

namespace plinkary {

bool BootstrapLoaderState::IsFirstLaunchNewVersion() {
    return IsNewVersionSince(KEY_LAST_LAUNCH_VERSION, "First Launch Last Version");
}

void BootstrapLoaderState::OverrideFirstLaunch() {
    RecordVersion(KEY_LAST_LAUNCH_VERSION);
}

bool BootstrapLoaderState::IsNewVersionSince(std::string_view key, std::string_view label) {
    const std::string last = Preferences::Get().GetString(key);
    Log::Info("Check {} {} -- Current Version {}", label.empty() ? key : label, last, Device::Get().appVersion);
    // Any difference counts, so going back to an older version also answers true.
    return last != Device::Get().appVersion;
}

void BootstrapLoaderState::RecordVersion(std::string_view key) {
    Preferences::Get().SetString(key, Device::Get().appVersion);
    Preferences::Get().Save();
}

} // namespace plinkary

#include "core/startup/BootstrapLoaderState.h"

#include "engine/device/Device.h"
#include "engine/storage/Preferences.h"

namespace plinkary {

bool BootstrapLoaderState::IsFirstLaunchNewVersion() {
    const std::string last = Preferences::Get().GetString(KEY_LAST_LAUNCH_VERSION);
    Log::Info("Check First Launch Last Version {} -- Current Version {}", last, Device::Get().appVersion);
    return last != Device::Get().appVersion;
}

void BootstrapLoaderState::OverrideFirstLaunch() {
    Preferences::Get().SetString(KEY_LAST_LAUNCH_VERSION, Device::Get().appVersion);
    Preferences::Get().Save();
}

} // namespace plinkary

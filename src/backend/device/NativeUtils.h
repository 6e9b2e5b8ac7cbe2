#pragma once

#include <string>
#include <string_view>

namespace plinkary {

/// What the operating system says of notifications and of its own bars.
namespace NativeUtils {

bool IsNotificationEnabled();
/// Opens the system's notification settings for this app.
void ShowNotificationSettings();

/// Each as a fraction of the screen's height.
float GetStatusBarPercent();
float GetNavigationBarPercent();

} // namespace NativeUtils

/// What the operating system says of installed apps, this one included.
namespace NativeLib {

std::string GetVersion();
std::string GetVersionCode();
bool HasInstalled(std::string_view bundleId);

} // namespace NativeLib

} // namespace plinkary

/*
 * Answers questions about the device from the platform services, the viewport and the device
 * record, and keeps no state of its own.
 */
#include "backend/device/NativeUtils.h"

#include "engine/device/Device.h"
#include "engine/scene/Node.h"
#include "engine/window/Viewport.h"
#include "platform/device/DeviceServices.h"
#include "platform/notifications/INotificationCenter.h"

namespace plinkary {
namespace {

// A bar 60 high on a canvas of 1200 gives 0.05. A canvas without height gives 0 instead of a
// division by zero.
float ShareOfScreen(float height) {
    const float screenHeight = Node::Canvas().Size().y;
    return screenHeight > 0 ? height / screenHeight : 0;
}

} // namespace

bool NativeUtils::IsNotificationEnabled() {
    return DeviceServices::Get().notifications->AreEnabled();
}

void NativeUtils::ShowNotificationSettings() {
    DeviceServices::Get().notifications->ShowSettings();
}

float NativeUtils::GetStatusBarPercent() {
    return ShareOfScreen(Viewport::Get().GetMetrics().safeTop);
}

float NativeUtils::GetNavigationBarPercent() {
    return ShareOfScreen(Viewport::Get().GetMetrics().safeBottom);
}

std::string NativeLib::GetVersion() {
    return Device::Get().appVersion;
}

std::string NativeLib::GetVersionCode() {
    return std::to_string(Device::Get().appVersionCode);
}

bool NativeLib::HasInstalled(std::string_view bundleId) {
    // The app's own id is compared separately, because the service's set is of the other installed
    // apps.
    return bundleId == Device::Get().applicationId || DeviceServices::Get().otherInstalledApps.contains(bundleId);
}

} // namespace plinkary

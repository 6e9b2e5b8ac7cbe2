/*
 * Answers the library's questions about the device, from Device on Android and with fixed or
 * composed values elsewhere.
 */
#include "gameserver/NativeUtilities.h"

#include "engine/device/Device.h"
#include "foundation/text/Strings.h"

namespace plinkary {
namespace {

bool IsAndroid() {
    return Device::Get().platform == Platform::Android;
}

} // namespace

std::string NativeUtilities::GetDeviceID() {
    Device& device = Device::Get();
    // Elsewhere the id is the product name, a space and the version, so it changes with an app
    // update.
    return IsAndroid() ? device.UniqueId() : device.productName + " " + device.appVersion;
}

std::string NativeUtilities::GetCountryCode() {
    return IsAndroid() ? ToLower(Device::Get().countryCode) : "us";
}

bool NativeUtilities::IsSimulator() {
    return false;
}

std::string NativeUtilities::GetBundleVersion() {
    return IsAndroid() ? std::to_string(Device::Get().appVersionCode) : "";
}

std::string NativeUtilities::GetDeviceProxyUri() {
    // The HTTP client follows the system's proxy by itself, exceptions included.
    return "";
}

} // namespace plinkary

#pragma once

#include <string>

namespace plinkary {

/// The device facts that the game-server library asks for. Only Android has real answers.
namespace NativeUtilities {

std::string GetDeviceID();
/// In lower case; "us" elsewhere.
std::string GetCountryCode();
bool IsSimulator();
/// Empty elsewhere.
std::string GetBundleVersion();
/// Empty when the library need not set a proxy.
std::string GetDeviceProxyUri();

} // namespace NativeUtilities

} // namespace plinkary

#pragma once

#include <memory>
#include <set>
#include <string>

namespace plinkary {

class IDynamicLinks;
class INotificationCenter;
class IPurchasingService;
class IPushMessaging;
class IReachabilityVerifier;
class ITrustedTimeSource;
class IUserVoicePlatform;

/// The phone's own services and those of outside libraries, for the life of the process. They start out as our
/// stand-ins; a port or a test replaces one before start-up.
struct DeviceServices {
    static DeviceServices& Get();
    DeviceServices();

    std::shared_ptr<IPushMessaging> pushMessaging;
    std::shared_ptr<IDynamicLinks> dynamicLinks;
    std::shared_ptr<INotificationCenter> notifications;
    std::shared_ptr<IReachabilityVerifier> reachability;
    std::shared_ptr<ITrustedTimeSource> trustedTime;
    std::shared_ptr<IUserVoicePlatform> support;
    std::shared_ptr<IPurchasingService> purchasing;
    /// Bundle ids. A desktop has no phone apps.
    std::set<std::string, std::less<>> otherInstalledApps;
};

} // namespace plinkary

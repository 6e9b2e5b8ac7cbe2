#pragma once

#include "foundation/Callback.h"
#include "foundation/text/EnumNames.h"
#include "platform/sdk/ICrashReporter.h"

namespace plinkary {

class IRemoteConfig;

enum class DependencyStatus { Available, UnavailableOther };
PV_ENUM(DependencyStatus, Available, UnavailableOther)

/// The services of the mobile platform SDK, for the life of the process. They start out as our stand-ins.
class PlatformSdk final : public Owner {
public:
    static PlatformSdk& Get();
    PlatformSdk();

    /// Both answer on a later frame. The token is empty when there is none to be had.
    void CheckAndFixDependencies(Callback<DependencyStatus> onDone);
    void GetInstallationToken(Callback<const std::string&> onDone);

    std::shared_ptr<ICrashReporter> crashReporter;
    std::shared_ptr<IRemoteConfig> remoteConfig;
    /// What the dependency check will find.
    DependencyStatus dependencyStatus = DependencyStatus::Available;
};

} // namespace plinkary

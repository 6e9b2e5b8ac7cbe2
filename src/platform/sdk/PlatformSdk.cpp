/*
 * Creates the SDK's services, whose files lie in the persistent data folder, and answers its two
 * queries through posts to the engine, so that no callback runs inside the call that asked.
 */
#include "platform/sdk/PlatformSdk.h"

#include "engine/Engine.h"
#include "engine/device/Device.h"
#include "engine/storage/Folders.h"
#include "platform/backend/ServiceAddress.h"
#include "platform/sdk/FileCrashReporter.h"
#include "platform/sdk/HostedRemoteConfig.h"

namespace plinkary {

PlatformSdk& PlatformSdk::Get() {
    return ProcessWide<PlatformSdk>();
}

PlatformSdk::PlatformSdk()
    : crashReporter(std::make_shared<FileCrashReporter>(Folders::PersistentData() / "crash_reports.jsonl")),
      remoteConfig(std::make_shared<HostedRemoteConfig>(std::string(ServiceAddress::content) + "remote_config.json",
                                                        Folders::PersistentData() / "remote_config.json")) {}

void PlatformSdk::CheckAndFixDependencies(Callback<DependencyStatus> onDone) {
    // The status is read when the post runs, so a change made after the call still reaches the
    // caller.
    Engine::Get().Post({this, [this, onDone] { onDone(dependencyStatus); }});
}

void PlatformSdk::GetInstallationToken(Callback<const std::string&> onDone) {
    Engine::Get().Post({this, [onDone] { onDone(Device::Get().IsOnline() ? Device::Get().UniqueId() : ""); }});
}

} // namespace plinkary

/*
 * Creates the remote configuration objects if need be, binds and injects them, then checks once a
 * frame whether a pass has ended or the SDK has failed.
 */
#include "core/config/remote/InitializeRemoteConfigSystemJob.h"

#include "core/config/remote/RemoteConfigOverrider.h"
#include "core/config/remote/RemoteConfigSystem.h"
#include "platform/sdk/PlatformSdkInitializer.h"

namespace plinkary {

Routine InitializeRemoteConfigSystemJob::ExecuteCoroutine() {
    RemoteConfigSystem::CreateInstance();
    auto& system = Container::Global().Bind<RemoteConfigSystem>(RemoteConfigSystem::Instance());
    auto& overrider = Container::Global().Bind<RemoteConfigOverrider>(RemoteConfigSystem::Overrider());
    // Both objects outlive a reboot, so each run injects them anew, before Initialize can set off
    // a pass.
    GetContainer().Inject(system);
    GetContainer().Inject(overrider);

    system.Initialize();
    while (!overrider.OnRemoteOverrideDataBaseCompleted() && !PlatformSdkInitializer::Get().HasFailed()) {
        co_await NextFrame();
    }
}

} // namespace plinkary

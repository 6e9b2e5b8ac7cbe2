/*
 * One job starts loading the platform SDK; the other polls it once per frame until it has
 * initialized or failed.
 */
#include "core/startup/PlatformSdkJobs.h"

#include "platform/sdk/PlatformSdkInitializer.h"

namespace plinkary {

void InitializeFirebase::Execute() {
    PlatformSdkInitializer::Get().LoadModule();
}

Routine WaitFirebase::ExecuteCoroutine() {
    const auto& sdk = PlatformSdkInitializer::Get();
    while (!sdk.IsInitialized() && !sdk.HasFailed()) {
        co_await NextFrame();
    }
}

} // namespace plinkary

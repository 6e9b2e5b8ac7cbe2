/*
 * Takes the platform SDK through its dependency check: LoadModule starts it, and OnChecked records
 * the outcome and raises the signal on success.
 */
#include "platform/sdk/PlatformSdkInitializer.h"

#include "engine/Engine.h"
#include "platform/sdk/PlatformSdk.h"

namespace plinkary {
namespace {

void LogTiming(std::string_view moment) {
    Log::Info("[Job] <color=#2e9947> Platform SDK {} -----> {:g} s</color>", moment,
              Time::RealtimeSinceStartup().count());
}

} // namespace

PlatformSdkInitializer& PlatformSdkInitializer::Get() {
    return ProcessWide<PlatformSdkInitializer>();
}

void PlatformSdkInitializer::LoadModule() {
    LogTiming("Start");
    // A call during a check or after success starts nothing, which keeps the signal to a single
    // emission. A failed check may be repeated.
    if (_state == State::Idle || _state == State::Failed) {
        _state = State::Checking;
        PlatformSdk::Get().CheckAndFixDependencies({this, &PlatformSdkInitializer::OnChecked});
    }
}

void PlatformSdkInitializer::OnChecked(DependencyStatus status) {
    if (status != DependencyStatus::Available) {
        _state = State::Failed;
        Log::Error("Could not resolve all Firebase dependencies: {}", EnumName(status));
        return;
    }
    // Set before the signal, so that a listener asking IsInitialized already gets true.
    _state = State::Initialized;
    OnPlatformInitialized.Emit();
    LogTiming("Ready");
}

} // namespace plinkary

#pragma once

#include "foundation/Signal.h"

#include <atomic>

namespace plinkary {

enum class DependencyStatus;

/// Starts the platform SDK and tells those who wait for it. Once ready, it stays so for the life of the process.
class PlatformSdkInitializer final : public Owner {
public:
    static PlatformSdkInitializer& Get();

    /// Starts the SDK's dependency check and returns at once.
    void LoadModule();

    bool IsInitialized() const { return _state == State::Initialized; }
    /// The last check found the SDK unusable; the game goes on without it.
    bool HasFailed() const { return _state == State::Failed; }

    /// Raised once, on the main thread.
    Signal<> OnPlatformInitialized;

private:
    enum class State { Idle, Checking, Initialized, Failed };

    void OnChecked(DependencyStatus status);

    // A port may finish the check on the SDK's own thread while the start-up job polls.
    std::atomic<State> _state = State::Idle;
};

} // namespace plinkary

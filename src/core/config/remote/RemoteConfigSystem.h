#pragma once

#include "engine/scene/Component.h"

namespace plinkary {

class RemoteConfigOverrider;

/// Fetches and activates the remote configuration, once in a process. It survives reboots.
class RemoteConfigSystem final : public Component {
public:
    /// Creates the system with its overrider beside it, unless it exists.
    static void CreateInstance();
    /// Both are null before `CreateInstance`.
    static RemoteConfigSystem* Instance();
    static RemoteConfigOverrider* Overrider();

    /// Starts the fetch once the platform SDK is ready. Later calls only raise `OnRemoteConfigUpdated`.
    void Initialize();
    void FetchDataAsync();
    void RequestInstallationToken();

    /// Never log it.
    const std::string& InstallationToken() const { return _installationToken; }
    bool HasReceiveConfig() const { return _hasReceiveConfig; }

    /// A fetch has ended, whatever its outcome.
    Signal<> OnRemoteConfigInitialized;
    /// The active values are due to be applied.
    Signal<> OnRemoteConfigUpdated;

private:
    void Register();
    void OnFetchComplete();

    std::string _installationToken;
    bool _initialized = false;
    bool _hasReceiveConfig = false;
};

} // namespace plinkary

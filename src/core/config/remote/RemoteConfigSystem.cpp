/*
 * Owns the process-wide fetch of remote values and signals when they should be applied. Initialize
 * leads to Register, at once or when the SDK becomes ready, and Register starts the fetch.
 * OnFetchComplete then activates what arrived. Each route ends in OnRemoteConfigUpdated, to which
 * the overrider on the same node listens.
 */
#include "core/config/remote/RemoteConfigSystem.h"

#include "core/config/remote/RemoteConfigOverrider.h"
#include "core/state/Locator.h"
#include "platform/sdk/IRemoteConfig.h"
#include "platform/sdk/PlatformSdk.h"
#include "platform/sdk/PlatformSdkInitializer.h"

namespace plinkary {
namespace {

constexpr TimeSpan CacheExpiry = TimeSpan::FromHours(6);

IRemoteConfig& Service() {
    return *PlatformSdk::Get().remoteConfig;
}

} // namespace

void RemoteConfigSystem::CreateInstance() {
    if (Instance()) {
        return;
    }
    Node& node = Node::Create("RemoteConfigSystem");
    node.DontDestroyOnLoad();
    Locator<RemoteConfigSystem>::Set(Handle(&node.AddComponent<RemoteConfigSystem>()));
    node.AddComponent<RemoteConfigOverrider>();
}

RemoteConfigSystem* RemoteConfigSystem::Instance() {
    return Locator<RemoteConfigSystem>::Instance();
}

RemoteConfigOverrider* RemoteConfigSystem::Overrider() {
    return Instance() ? Instance()->GetNode().GetComponent<RemoteConfigOverrider>() : nullptr;
}

void RemoteConfigSystem::Initialize() {
    auto& sdk = PlatformSdkInitializer::Get();
    // After a reboot the fetch is not repeated, but the update is raised again so that the values
    // reach the newly built database.
    if (_initialized) {
        OnRemoteConfigUpdated.Emit();
    } else if (sdk.IsInitialized()) {
        Register();
    } else if (!sdk.HasFailed()) {
        // When the SDK has already failed nothing is connected or raised, so a waiting caller must
        // check for that failure itself.
        sdk.OnPlatformInitialized.Connect(this, &RemoteConfigSystem::Register);
    }
}

void RemoteConfigSystem::Register() {
    // The flag limits the defaults and this fetch to the first call, while the token request and
    // the signal below run on each one.
    if (!_initialized) {
        Service().SetDefaults({{std::string(RemoteConfigOverrider::CONFIF_PREFIX) + "remoteConfigInfo", ""}});
        _initialized = true;
        FetchDataAsync();
    }
    RequestInstallationToken();
    OnRemoteConfigUpdated.Emit();
}

void RemoteConfigSystem::FetchDataAsync() {
    Service().Fetch(CacheExpiry, {this, &RemoteConfigSystem::OnFetchComplete});
}

void RemoteConfigSystem::OnFetchComplete() {
    _hasReceiveConfig = true;
    if (Service().GetLastFetchStatus() == LastFetchStatus::Success) {
        Service().Activate({this, [this] { OnRemoteConfigUpdated.Emit(); }});
    } else {
        // Start-up waits for a pass, so it gets one on the values that are active already.
        OnRemoteConfigUpdated.Emit();
    }
    // Activation reports through its own callback, so this signal can come before the fetched
    // values are active.
    OnRemoteConfigInitialized.Emit();
}

void RemoteConfigSystem::RequestInstallationToken() {
    PlatformSdk::Get().GetInstallationToken({this, [this](const std::string& token) { _installationToken = token; }});
}

} // namespace plinkary

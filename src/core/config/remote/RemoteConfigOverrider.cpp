/*
 * Applies remote values to the database each time RemoteConfigSystem raises OnRemoteConfigUpdated.
 * A pass overrides the tables, rebuilds what derives from them, tells its listeners and then marks
 * itself completed, which start-up waits for.
 */
#include "core/config/remote/RemoteConfigOverrider.h"

#include "core/config/PVGameDatabase.h"
#include "core/config/remote/DatabaseOverrideConfig.h"
#include "core/config/remote/RemoteConfigSystem.h"
#include "foundation/json/JsonExtensions.h"
#include "platform/sdk/IRemoteConfig.h"
#include "platform/sdk/PlatformSdk.h"

namespace plinkary {
namespace {

void OverrideTables(PVGameDatabase& database, const IRemoteConfig& service) {
    constexpr std::string_view prefix = RemoteConfigOverrider::CONFIF_PREFIX;
    for (const std::string& key : service.GetKeysByPrefix(prefix)) {
        const std::string json = JsonExtensions::ToDeserializableJson(service.GetValue(key));
        if (json.empty()) {
            continue;
        }
        // Caught per key, so one bad value does not keep the rest from being applied.
        try {
            DatabaseOverrideConfig::OverrideConfig(database, key.substr(prefix.size()), json);
        } catch (const std::exception& error) {
            Log::Error("Remote override {} ignored: {}", key, error.what());
        }
    }
}

} // namespace

void RemoteConfigOverrider::Start() {
    RemoteConfigSystem::Instance()->OnRemoteConfigUpdated.Connect(this, &RemoteConfigOverrider::RunPass);
}

void RemoteConfigOverrider::RunPass() {
    // Without a database the pass still completes, or start-up would go on waiting.
    if (_gameDatabase) {
        OverrideTables(*_gameDatabase, *PlatformSdk::Get().remoteConfig);
        _gameDatabase->PostProcessConfig();
    }
    OnOverrideDatabaseFinish.Emit();
    // Set last, so listeners have run before start-up moves on.
    _completed = true;
}

} // namespace plinkary

/*
 * Brings up the analytics providers at startup, once the player has given consent. An early job
 * uses the configuration that AnalyticManager can already supply; a later one takes the
 * database's, hands it to the manager for keeping, and starts only if the manager is not
 * initialized yet. Both go through the same coroutine, which registers the providers and then
 * finishes the manager's initialization. The ByteBrew library is set up by a separate job on its
 * own node.
 */
#include "analytics/startup/AnalyticJobs.h"

#include "analytics/config/AnalyticConfig.h"
#include "analytics/manager/AnalyticManager.h"
#include "analytics/providers/AppsFlyerAnalytic.h"
#include "analytics/providers/ByteBrewAnalytic.h"
#include "analytics/providers/FBAnalytic.h"
#include "analytics/providers/FirebaseAnalytic.h"
#include "analytics/providers/FlurryAnalytics.h"
#include "analytics/providers/MixpanelAnalytic.h"
#include "backend/consent/GDPRSubSystem.h"
#include "core/config/PVGameDatabase.h"
#include "core/startup/Runner.h"
#include "engine/Engine.h"
#include "platform/analytics/AnalyticsSdk.h"

namespace plinkary {
namespace {

constexpr bool enableLog = true;

/// No service starts, and nothing queued is sent, before the player has agreed to the use of their data.
Routine StartWhenAgreed(Handle<AnalyticManager> manager, Handle<GDPRSubSystem> consent,
                        std::shared_ptr<const AnalyticConfig> config) {
    // An empty consent handle ends the wait too, because it could not be asked any more. The check
    // below then leaves without starting anything.
    co_await WaitUntil([consent] { return !consent || consent->Gdpr()->agreedGDPR; });
    if (!manager || !consent) {
        co_return;
    }
    auto initializing = std::make_shared<AnalyticInitalizing>(*manager, std::move(config));
    initializing->Init();
    // Comes after Init, so that the enabled providers are registered when the manager finishes its
    // initialization.
    manager->FinishInitialize();
}

void StartAnalytics(AnalyticManager& manager, GDPRSubSystem& consent, std::shared_ptr<const AnalyticConfig> config) {
    Runner::StartCoroutine(StartWhenAgreed(&manager, &consent, std::move(config)));
}

} // namespace

AnalyticInitalizing::AnalyticInitalizing(AnalyticManager& analyticManager,
                                         std::shared_ptr<const AnalyticConfig> analyticConfig)
    : _analyticManager(analyticManager), _analyticConfig(std::move(analyticConfig)) {}

// Passes enableLog as the first constructor argument and the extra ones after it, so
// FlurryAnalytics receives (true, network). A provider type that has a Start method is started
// before it is registered; the others are complete once constructed.
template <class T, class... Args>
void AnalyticInitalizing::Create(std::string_view provider, Args&&... args) {
    // The second test matters when both jobs have a coroutine waiting for consent: the one that
    // runs later finds the kinds registered and skips them.
    if (!_analyticConfig->IsEnable(provider) || _analyticManager.GetAnalyticService<T>()) {
        return;
    }
    auto created = std::make_shared<T>(enableLog, std::forward<Args>(args)...);
    if constexpr (requires { created->Start(); }) {
        created->Start();
    }
    _analyticManager.AddAnalytic(std::move(created));
}

void AnalyticInitalizing::Init() {
    Create<FBAnalytic>("facebook");
    Create<FirebaseAnalytic>("firebase");
    Create<FlurryAnalytics>("flurry", _analyticConfig->GetAnalyticConfig("flurry"));
    Create<AppsFlyerAnalytic>("appsflyer");
    Create<MixpanelAnalytic>("mixpanel");
    Create<ByteBrewAnalytic>("bytebrew");
}

// Without a kept configuration this does nothing and leaves the start to InitializeAnalyticJob.
void InitializeAnalyticJobEarly::Execute() {
    const std::shared_ptr<AnalyticConfig> config = AnalyticManager::GetAnalyticConfig();
    if (config && !_analyticManager->Inited()) {
        StartAnalytics(*_analyticManager, *_gdprSubSystem, config);
    }
}

void InitializeByteBrewJob::Execute() {
    // A reference to the process-wide slot itself, so the handle assigned below is what a later
    // run finds.
    Handle<AnalyticsSdk>& sdk = ProcessWide<Handle<AnalyticsSdk>>();
    if (!sdk) {
        Node& node = Node::Create("ByteBrew");
        node.DontDestroyOnLoad();
        sdk = &node.AddComponent<AnalyticsSdk>("bytebrew");
    }
    sdk->Initialize();
}

void InitializeAnalyticJob::Execute() {
    std::shared_ptr<AnalyticConfig> config;
    // When a database is present it is the only source: if it lacks the table, config stays null
    // and no provider is started from here.
    if (_database) {
        config = _database->Get<AnalyticConfig>();
        if (config) {
            // Done even if the manager is initialized already, since the table is meant for the
            // next launch as well.
            AnalyticManager::UpdateAnalyticConfig(*config);
        }
    } else {
        config = AnalyticManager::GetAnalyticConfig();
    }
    if (config && !_analyticManager->Inited()) {
        StartAnalytics(*_analyticManager, *_gdprSubSystem, config);
    }
}

} // namespace plinkary

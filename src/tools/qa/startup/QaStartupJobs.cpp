/*
 * Holds the start-up steps of the QA tools: starting the game service, loading and unloading asset
 * bundles, and registering a few services. The game service step is a coroutine that waits on a
 * flag while callbacks do the work. A failure leads to a silent retry or to a dialog, and the flag
 * drops when an attempt succeeds. The other steps are short and hand their work to the asset
 * manager or to the base job.
 */
#include "tools/qa/startup/QaStartupJobs.h"

#include "content/bundles/AssetManager.h"
#include "content/startup/DatabaseJobs.h"
#include "core/config/PVGameDatabase.h"
#include "core/config/tables/AssetConfig.h"
#include "core/startup/BootstrapLoaderState.h"
#include "core/time/TimeSystem.h"
#include "engine/device/Device.h"
#include "foundation/Log.h"
#include "gameserver/gameservice/GameService.h"
#include "gameserver/manifest/Manifest.h"
#include "round/powerups/PowerupManager.h"
#include "round/tutorial/FTUESystem.h"
#include "ui/dialogs/StandardInformation.h"
#include "ui/dialogs/UIManagerExtension.h"
#include "ui/manager/UIManager.h"

namespace plinkary {

bool LoadManifestFromServerJob::IsFirstLaunchNewVersion() {
    return BootstrapLoaderState::IsNewVersionSince(KEY_VERSION, "Manifest Version");
}

// Runs after the game service has started. If start-up is broken off before that, the next launch
// still counts as the first of this version and clears the manifest again.
void LoadManifestFromServerJob::OverrideFirstLaunch() {
    BootstrapLoaderState::RecordVersion(KEY_VERSION);
    Log::Info("Save Manifest Version {}", Device::Get().appVersion);
}

GameServiceConfiguration LoadManifestFromServerJob::CreateDefaultServiceConfig() {
    return GameServiceConfiguration::FromSettings();
}

Routine LoadManifestFromServerJob::ExecuteCoroutine() {
    // After a version change the old manifest state is dropped before the service and the manifest
    // are initialised.
    if (IsFirstLaunchNewVersion()) {
        Manifest::Instance().InvalidateManifest();
        Manifest::Instance().ClearHasKeys();
    }
    GameService::Instance().PreInitialize();
    Manifest::Instance().PreInitialize();
    _gameServiceConfig = CreateDefaultServiceConfig();
    _numRetry = 0;
    GameServiceInit();
    // The flag stays up through failed attempts and the error dialog, so this wait spans all the
    // retries and ends at the first success.
    co_await WaitWhile([this] { return _isWaitForSync; });
    OverrideFirstLaunch();
}

// Makes one attempt. _attempts counts them over the job's whole life, while _numRetry tells
// whether the current pair has used its silent retry.
void LoadManifestFromServerJob::GameServiceInit() {
    // Raised before the call: if it were set afterwards, a callback that had already run would be
    // overwritten and the wait would not end.
    _isWaitForSync = true;
    ++_attempts;
    GameService::Instance()
        .Initialize(_gameServiceConfig)
        .Done({this,
               [this] {
                   _isWaitForSync = false;
                   Log::Error("Game Service: Load Done!");
               }},
              {this, [this](const std::exception& error) {
                   Log::Warning("The game service did not start: {}", error.what());
                   GameServiceInitError();
               }});
}

// For example, attempt 1 fails with _numRetry at 0, so attempt 2 follows at once. If that fails
// too, _numRetry is 1 and the dialog appears.
void LoadManifestFromServerJob::GameServiceInitError() {
    if (_numRetry == 0) {
        _numRetry = 1;
        GameServiceInit();
        return;
    }
    ShowDialogError();
}

void LoadManifestFromServerJob::ShowDialogError() {
    UIManagerExtension::ShowBuiltInDialog(*uiManager,
                                          StandardInformation{
                                              .title = "Error",
                                              .message = "Error!\nPlease check your connection!",
                                              .displayIcon = true,
                                              .displayButton = true,
                                          },
                                          {this, [this] {
                                               // Back to 0, so the attempt started here has a
                                               // silent retry of its own: attempts 3 and 4 may run
                                               // before the dialog returns.
                                               _numRetry = 0;
                                               GameServiceInit();
                                           }});
}

Routine LoadAssetBundleFromStreamingJob::ExecuteCoroutine() {
    // The configuration has to be in place before loading starts. Without the table, loading goes
    // on and the setup is skipped.
    if (const auto config = ConvertManifestDataToDatabaseJob::ManifestDatabase()->Get<AssetConfig>()) {
        _assetManager->SetupConfig(config->data);
    }
    co_await _assetManager->LoadAssetBundlesFromStreaming({"categorydb"});
}

void UnloadAllAssetBundle::Execute() {
    _assetManager->UnloadAllAssetBundles();
}

void InitSimpleSubSystemJob::Execute() {
    FindSystem();
    Regis<TimeSystem>();
    Regis<PowerupManager>();
    // The round screen asks the tutorial what it has unlocked.
    Regis<FTUESystem>();
    // Injection comes after the registrations, so that a service registered late is already there
    // when an earlier one is injected.
    InjectSubSystems();
}

} // namespace plinkary

#pragma once

#include "core/jobs/CoroutineJob.h"
#include "gameserver/gameservice/GameServiceConfiguration.h"
#include "ui/startup/BaseInitSubSystemJob.h"

#include <optional>

namespace plinkary {

class AssetManager;
class UIManager;

/// Starts the game service, which fetches the game server's manifest. It tries until that works: one silent retry,
/// then a dialog before each further pair of attempts.
class LoadManifestFromServerJob final : public CoroutineJob {
public:
    static constexpr std::string_view KEY_VERSION = "manifest_version";

    /// A fresh install counts as a new version too.
    static bool IsFirstLaunchNewVersion();
    static void OverrideFirstLaunch();
    static GameServiceConfiguration CreateDefaultServiceConfig();

    int Attempts() const { return _attempts; }

private:
    Routine ExecuteCoroutine() override;
    void GameServiceInit();
    void GameServiceInitError();
    void ShowDialogError();

    Inject<UIManager> uiManager{this};
    std::optional<GameServiceConfiguration> _gameServiceConfig;
    int _numRetry = 0;
    int _attempts = 0;
    bool _isWaitForSync = false;
};

/// Loads every built-in bundle but the categories, which the tools take from elsewhere.
class LoadAssetBundleFromStreamingJob final : public CoroutineJob {
    Routine ExecuteCoroutine() override;

    Inject<AssetManager> _assetManager{this};
};

/// Starts the category verifier with no downloaded bundle loaded.
class UnloadAllAssetBundle final : public Job {
    void Execute() override;

    Inject<AssetManager> _assetManager{this};
};

/// The services that the QA tools need: the clock, the power-ups and, for the round screen, the tutorial.
class InitSimpleSubSystemJob final : public BaseInitSubSystemJob {
    void Execute() override;
};

} // namespace plinkary

#pragma once

#include "core/startup/BootstrapConfig.h"
#include "ui/startup/SceneJobs.h"

namespace plinkary {

/// The game's start-up graph. Every job runs after the one before it.
class GameBootstrapConfig : public BootstrapConfig {
public:
    static constexpr std::string_view kAppVersionKey = "kLastAppVersion";

    std::string Name() const override { return "GameBootstrapConfig"; }
    JobPtr CreateLoadingJob() override;
    JobPtr CreateChangeSceneJob() override;

    /// Whether the last start left this version's content complete, so that this one need not wait for the server.
    static bool IsDownloadContentAsync();
    /// Records that this version of the app has loaded its content.
    static void UpdateKeyAppVersion();

protected:
    BootstrapScene _splashScene{.sceneName = "Splash"};
    BootstrapScene _masterScene{.sceneName = "Master"};
    BootstrapScene _loadingScene{.sceneName = "Loading", .setActive = false};
    std::vector<std::string> _preloadAssetBundles{"languagetable"};
    /// Empty in the game, whose loading layer chooses the first screen.
    StartUISceneInfo _startUISceneInfo;

private:
    JobPtr CreateStageJobs() const;
    JobPtr CreateDataJobs() const;
    JobPtr CreateServiceJobs() const;
};

} // namespace plinkary

#pragma once

#include "core/startup/BootstrapConfig.h"
#include "ui/startup/SceneJobs.h"

#include <memory>
#include <string_view>

namespace plinkary {

/// A start-up of the same app that turns it into a QA tool: the same scenes, fewer services, and its own content.
class QaBootstrapConfig : public BootstrapConfig {
public:
    JobPtr CreateLoadingJob() final;
    JobPtr CreateChangeSceneJob() final;
    bool LoadingLayerOpensFirstScreen() const final { return false; }

protected:
    explicit QaBootstrapConfig(StartUISceneInfo startUISceneInfo) : _startUISceneInfo(std::move(startUISceneInfo)) {}

    /// What this tool does between loading the scenes and starting its services.
    virtual JobPtr CreateToolJobs() const = 0;

    BootstrapScene _loadSplashSceneJob{.sceneName = "Splash"};
    BootstrapScene _loadMasterSceneJob{.sceneName = "Master"};
    BootstrapScene _loadLoadingSceneJob{.sceneName = "Loading", .setActive = false};
    StartUISceneInfo _startUISceneInfo;
};

/// Checks every category's display name, with categories from a location chosen on the device.
class ProductionCategoryVerifyingBootstrapConfig final : public QaBootstrapConfig {
public:
    ProductionCategoryVerifyingBootstrapConfig();
    std::string Name() const override { return "ProductionCategoryVerifyingBootstrapConfig"; }

private:
    JobPtr CreateToolJobs() const override;
};

/// The word-list play test, with its manifest from the game server.
class WordListVerifyBootstrap final : public QaBootstrapConfig {
public:
    WordListVerifyBootstrap();
    std::string Name() const override { return "WordListVerifyBootstrap"; }

private:
    JobPtr CreateToolJobs() const override;
};

/// The word-list play test, with the app's own manifest and its own version's categories.
class WordListVerifyReleaseBootstrap final : public QaBootstrapConfig {
public:
    WordListVerifyReleaseBootstrap();
    std::string Name() const override { return "WordListVerifyReleaseBootstrap"; }

private:
    JobPtr CreateToolJobs() const override;
};

} // namespace plinkary

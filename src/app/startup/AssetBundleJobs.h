#pragma once

#include "content/bundles/AssetLoaders.h"
#include "core/jobs/CoroutineJob.h"

namespace plinkary {

class UIManager;

/// The built-in error that asks the player to check the connection; `onClose` runs when it has gone.
void ShowConnectionError(UIManager& uiManager, Callback<> onClose = {});

/// A job that drives the asset manager, and counts for more of the loading bar than others do.
class BaseAssetBundleJob : public CoroutineJob {
public:
    float Weight() const final { return 5; }

protected:
    /// Where the manifest says that bundles come from.
    static AssetManagementData DownloadConfig();

    /// Runs the loader's cycle and reports its progress.
    Routine RunLoader(std::unique_ptr<IAssetLoader> loader, Callback<> onError);
    void Retry();
    void AskToRetry();

    Inject<AssetManager> _assetManager{this};
    Inject<UIManager> _uiManager{this};

private:
    Routine FollowProgress();

    std::unique_ptr<IAssetLoader> _loader;
};

/// Updates the content folder and loads it, asking the player to check the connection until that works.
class LoadAssetBundleJob final : public BaseAssetBundleJob {
    Routine ExecuteCoroutine() override;
};

/// Loads what the device holds already. When that is incomplete, it updates the content folder first.
class LoadAssetBundleFromLocalJob final : public BaseAssetBundleJob {
    Routine ExecuteCoroutine() override;

    bool _isComplete = true;
};

/// Updates the content folder for the next start, trying again until that works.
class DownloadAssetBundleJob final : public BaseAssetBundleJob {
public:
    void SetSilentRetry(bool silent) { _silentRetry = silent; }

private:
    Routine ExecuteCoroutine() override;
    void OnError();

    bool _silentRetry = true;
};

} // namespace plinkary

#pragma once

#include "content/bundles/AssetManager.h"

namespace plinkary {

/// Downloads one deferred bundle on demand, then destroys itself.
class DelayAssetLoader final : public Component {
public:
    static DelayAssetLoader& NewInstance(AssetManager& assetManager, AssetManagementData assetConfig);

    void StartDownload(std::string bundleName, bool loadOnComplete);

    /// Gets the bundle's name and whether it arrived.
    Callback<const std::string&, bool, DelayAssetLoader&> OnDownloadDone;

private:
    void OnServerResult(bool isSuccess);
    void Finish(bool isSuccess);

    Handle<AssetManager> _mainAssetManager;
    /// A manager of its own, so that an update under way keeps its download list and its listeners.
    Handle<AssetManager> _cloneAssetManager;
    AssetManagementData _assetConfig;
    std::string _bundleName;
    bool _loadOnComplete = false;
    int _numRetry = 0;
};

} // namespace plinkary

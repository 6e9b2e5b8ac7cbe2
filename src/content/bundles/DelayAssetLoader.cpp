/*
 * Runs one bundle download on a node made for it. NewInstance gives the loader, the caller
 * connects to OnDownloadDone, and StartDownload sends the request. Server results return to the
 * loader, which retries a failure or passes on the outcome and then destroys its node. The
 * listener must be connected before the start, because an offline device reports within that very
 * call.
 */
#include "content/bundles/DelayAssetLoader.h"

#include "engine/device/Device.h"

namespace plinkary {
namespace {

// Counts the attempts after the first, so a bundle is requested at most four times.
constexpr int maxRetries = 3;

} // namespace

DelayAssetLoader& DelayAssetLoader::NewInstance(AssetManager& assetManager, AssetManagementData assetConfig) {
    auto& loader = Node::Create("@DelayAssetLoader").AddComponent<DelayAssetLoader>();
    loader._mainAssetManager = &assetManager;
    loader._assetConfig = std::move(assetConfig);
    return loader;
}

void DelayAssetLoader::StartDownload(std::string bundleName, bool loadOnComplete) {
    _bundleName = std::move(bundleName);
    _loadOnComplete = loadOnComplete;
    _numRetry = 0;
    if (!Device::Get().IsOnline()) {
        Finish(false);
        return;
    }
    _cloneAssetManager = &GetNode().AddComponent<AssetManager>();
    _cloneAssetManager->OnLoadFromServerDone.Connect(this, [this](bool isSuccess, bool) { OnServerResult(isSuccess); });
    _cloneAssetManager->SetupConfig(_assetConfig);
    _cloneAssetManager->DownloadBundle(_bundleName);
}

void DelayAssetLoader::OnServerResult(bool isSuccess) {
    if (!isSuccess && _numRetry < maxRetries) {
        ++_numRetry;
        _cloneAssetManager->RetryDownloadFailedBundle();
        return;
    }
    if (isSuccess && _loadOnComplete) {
        _mainAssetManager->RenewAssetBunlde(_bundleName);
    }
    Finish(isSuccess);
}

void DelayAssetLoader::Finish(bool isSuccess) {
    // Listeners get a reference to this loader, so they are told before its node is destroyed.
    OnDownloadDone(_bundleName, isSuccess, *this);
    GetNode().Destroy();
}

} // namespace plinkary

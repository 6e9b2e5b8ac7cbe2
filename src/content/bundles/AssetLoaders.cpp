/*
 * Runs update cycles by starting work on the AssetManager and reacting to the signals it sends
 * back. A cycle connects its handlers, starts the requests and then sleeps on a shared waiting
 * flag until a handler clears it. The loaders differ in which result ends the wait and in what
 * they try before reporting an error. A reported error does not end the cycle; it stays connected
 * so that a retry can still finish it.
 */
#include "content/bundles/AssetLoaders.h"

#include "content/bundles/AssetManager.h"
#include "engine/storage/FailedWrites.h"

namespace plinkary {
namespace {

constexpr float DOWNLOAD_AB_WEIGHT = 0.7f;
constexpr float LOAD_AB_WEIGHT = 0.3f;

} // namespace

IAssetLoader::IAssetLoader(AssetManager& assetManager, AssetManagementData assetConfig)
    : _assetManager(&assetManager), _assetConfig(std::move(assetConfig)) {}

void IAssetLoader::Retry() {
    _assetManager->RetryDownloadFailedBundle();
}

// With the download complete and half of the loading done, this gives 0.7 + 0.15 = 0.85.
float IAssetLoader::GetProgress() const {
    return _downloadProgress * DOWNLOAD_AB_WEIGHT + _loadLocalProgress * LOAD_AB_WEIGHT;
}

Routine IAssetLoader::Update() {
    // Listening starts before any request, so a result that arrives at once still finds its
    // handler and the flag already set.
    StartListening();
    _assetManager->LoadLocalBundleManifest();
    _assetManager->CheckAndUpdateFromServer();
    co_await WaitWhile([this] { return _isWaiting; });
    onSaveState.Emit(true, false);
    StopListening();
    CompleteProgress();
}

// Resets the progress and raises the flag before connecting, so nothing that a handler reports is
// overwritten. The manager gets this loader's settings last, still ahead of the requests that
// follow.
void IAssetLoader::StartListening() {
    _downloadProgress = _loadLocalProgress = 0;
    _isWaiting = true;
    _connections = {
        _assetManager->OnLoadFromServerDone.Connect(this, &IAssetLoader::OnServerResult),
        _assetManager->OnLoadFromLocalDone.Connect(this, &IAssetLoader::OnLocalResult),
        _assetManager->OnDownloadProgress.Connect(this, [this](float value) { _downloadProgress = value; }),
        _assetManager->OnLoadLocalProgress.Connect(this, [this](float value) { _loadLocalProgress = value; }),
    };
    _assetManager->SetupConfig(_assetConfig);
}

void IAssetLoader::StopListening() {
    std::ranges::for_each(_connections, &Connection::Disconnect);
}

void IAssetLoader::Fail(std::string_view message) const {
    Log::Info(message);
    onError.Emit();
}

Routine AssetDownLoader::ProcessNode() {
    Log::Info("Asset Downloader Start");
    co_await Update();
    Log::Info("Asset Downloader Finish");
}

void AssetDownLoader::OnServerResult(bool isSuccess, bool) {
    if (isSuccess) {
        _isWaiting = false;
    } else {
        // The flag stays set, so Update goes on waiting until a retry succeeds.
        Fail("Load from server fail!");
    }
}

void AssetDownLoader::OnLocalResult(bool isSuccess) {
    Log::Info("OnLoadFromLocalDone {}", isSuccess ? "True" : "False");
    if (isSuccess) {
        _isWaiting = false;
    } else {
        Fail("Load from local fail!");
    }
}

// A good answer does not end the wait here: the load it starts must first report to OnLocalResult,
// which alone clears the flag.
void AssetLoaderSync::OnServerResult(bool isSuccess, bool) {
    if (isSuccess) {
        Log::Info("Download from server success!");
        _assetManager->StartCoroutine(_assetManager->LoadAssetFromLocal(false));
    } else if (FailedWrites::Get().IsFull()) {
        // Asking again would not make room: the start goes on with the content that the device holds.
        Log::Warning("No room for the update; loading the content at hand");
        _assetManager->StartCoroutine(_assetManager->LoadAssetFromLocal(false));
    } else {
        Fail("Load from server fail!");
    }
}

void AssetLoaderSync::OnLocalResult(bool isSuccess) {
    if (isSuccess) {
        Log::Info("Load from local success!");
        _isWaiting = false;
    } else if (!_isFetchingDropped) {
        // The connection works: what failed was a file of the content folder, which loading has removed.
        _isFetchingDropped = true;
        Log::Info("Load from local fail! Fetching the dropped bundles again");
        _assetManager->CheckAndUpdateFromServer();
    } else {
        Fail("Load from local fail!");
    }
}

void AssetLoaderSync::Retry() {
    // Each retry by the owner earns one more silent fetch of dropped bundles.
    _isFetchingDropped = false;
    IAssetLoader::Retry();
}

Routine AssetLoaderAsync::ProcessNode() {
    StartListening();
    _numRetry = 0;
    co_await _assetManager->LoadAssetFromLocal(false);
    _assetManager->CheckAndUpdateFromServer();
    // OnLocalResult stored the outcome during the load above. When it was good, the routine ends
    // here without waiting for the server, and the handlers stay connected for its answer.
    if (!_isLoadLocalSuccess) {
        co_await _assetManager->LoadAssetBundlesFromStreaming();
        co_await WaitWhile([this] { return _isWaiting; });
        co_await _assetManager->LoadAssetFromLocal(false);
    }
    CompleteProgress();
}

void AssetLoaderAsync::Retry() {
    _numRetry = 0;
    IAssetLoader::Retry();
}

void AssetLoaderAsync::OnServerResult(bool isSuccess, bool isNewAssetBundle) {
    if (isSuccess) {
        _isWaiting = false;
        // New data counts as not yet loaded only if the first load worked. Otherwise ProcessNode
        // is still waiting and loads it itself.
        onSaveState.Emit(true, isNewAssetBundle && _isLoadLocalSuccess);
        StopListening();
    } else if (_numRetry++ == 0) {
        _assetManager->RetryDownloadFailedBundle();
    } else if (!_isLoadLocalSuccess) {
        onError.Emit();
    } else {
        StopListening();
    }
}

} // namespace plinkary

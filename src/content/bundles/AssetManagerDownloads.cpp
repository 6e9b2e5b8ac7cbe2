/*
 * Fetches bundles over HTTP into a temporary folder and moves them into the content folder once
 * the whole list has arrived. An update check compares the server manifest's hashes with the known
 * ones to make the download list. Each response then marks its entry as arrived or failed and lets
 * the next pending one start. When nothing is pending or in flight, the list is installed or
 * reported as failed, and a retry works from the states left in that same list.
 * `DownloadAndLoadAssetBundle` goes round the list and installs its one bundle by itself.
 */
#include "content/bundles/AssetManager.h"
#include "engine/net/HttpClient.h"
#include "engine/storage/FailedWrites.h"
#include "foundation/files/Files.h"

#include <algorithm>

namespace plinkary {
namespace {

constexpr float DOWNLOAD_MANIFEST_WEIGHT = 0.3f;
constexpr float DOWNLOAD_ASSET_BUNDLE_WEIGHT = 0.7f;
constexpr const char* manifestName = AssetBundleManifest::ASSET_BUNDLE_MANIFEST_NAME;

void Request(std::string url, HttpCallback onDone) {
    HttpClient::Get().Send({.url = std::move(url)}, std::move(onDone), {.connectTimeout = 20s, .timeout = 180s});
}

// Turns a filesystem error into false, so a full or locked disk ends as a failed download, and
// passes the path on to `FailedWrites`. Other exceptions go through to the caller.
bool TryStoring(const std::function<void()>& work) {
    try {
        work();
        return true;
    } catch (const std::filesystem::filesystem_error& error) {
        Log::Error("Cannot store downloaded content: {}", error.what());
        FailedWrites::Get().Refused(error.path1(), error);
        return false;
    }
}

bool SaveAssetBundleTemporary(const std::string& name, std::string_view bytes) {
    return TryStoring([&] { Files::WriteAtomically(AssetManager::GetTemporaryDirectoryPath() / name, bytes); });
}

bool Install(const std::string& name) {
    return TryStoring([&] {
        Files::CreatePrivateDirectory(AssetManager::GetBundleDirectoryPath());
        // A folder in the bundle's place would refuse this and every later update.
        const std::filesystem::path target = AssetManager::GetBundlePath(name);
        if (std::error_code error; std::filesystem::is_directory(target, error)) {
            Files::Remove(target);
        }
        Files::Move(AssetManager::GetTemporaryDirectoryPath() / name, target);
    });
}

void DeleteTemporaryFolder() {
    TryStoring([] { Files::Remove(AssetManager::GetTemporaryDirectoryPath()); });
}

// Opens the body only to prove that it is a bundle; the callers test the result for null and then
// store the raw bytes. The name is checked too, because it becomes a file name in both folders.
AssetBundlePtr BundleIn(const HttpResponse& response, const std::string& name) {
    const bool isUsable = response.IsSuccess() && AssetBundleManifest::IsValidBundleName(name);
    return isUsable ? AssetBundle::Open(name, response.body) : nullptr;
}

} // namespace

void AssetManager::CheckAndUpdateFromServer() {
    const std::string url = GetBundleUrl(manifestName);
    Request(url, {this, [this, url](const HttpResponse& response) { OnManifestResponse(url, response); }});
}

void AssetManager::OnManifestResponse(const std::string& url, const HttpResponse& response) {
    const auto manifest = response.IsSuccess() ? AssetBundleManifest::Open(response.body) : std::nullopt;
    // The manifest is parsed before it is stored, and a failure here leaves the previous download
    // list and its flags as they were.
    if (!manifest || !SaveAssetBundleTemporary(manifestName, response.body)) {
        Log::Error("Download fail Url {}", url);
        OnLoadFromServerDone.Emit(false, false);
        return;
    }

    // Requests of the previous list may still be running. Their entries are no longer listed, so
    // `OnBundleResponse` drops what they bring.
    _downloadingBundles.clear();
    for (const std::string& name : GetUpdateBundleNames(*manifest)) {
        _downloadingBundles.emplace_back(new DownloadingAssetBundle{name, manifest->HashOf(name)});
    }
    _isUpdate = true;
    _needsNewCheck = false;
    UpdateDownloadingProgress();

    if (_downloadingBundles.empty()) {
        // The content folder keeps its own manifest, whose hashes match. One that has lost it takes this one: every
        // remote bundle that it names is there, and loading holds each against it.
        const bool isKept = isBundleDownloaded(manifestName) || Install(manifestName);
        DeleteTemporaryFolder();
        OnLoadFromServerDone.Emit(isKept, false);
    } else {
        DownloadUpdateAssetBundle();
    }
}

// Compares against the manifests held in memory, the downloaded one first; with neither, every
// name counts as different. A built-in bundle is fetched only for a new hash, while a remote one
// is also fetched when its file is not in the content folder.
AssetManager::Names AssetManager::GetUpdateBundleNames(const AssetBundleManifest& manifest) const {
    const auto& reference = _localManifest ? _localManifest : _builtInManifest;
    const auto differs = [&](const std::string& name) {
        return !reference || reference->HashOf(name) != manifest.HashOf(name);
    };

    Names names;
    std::ranges::copy_if(manifest.GetBuiltinAssetBundleNames(), std::back_inserter(names), differs);
    std::ranges::copy_if(manifest.GetRemoteAssetBundleNames(), std::back_inserter(names),
                         [&](const std::string& name) { return differs(name) || !isBundleDownloaded(name); });
    // A delayed asset stays out of updates until a copy of it has been downloaded; from then on it
    // is updated like the others.
    for (const std::string& name : _assetConfig.delayAsset.nonDownloadAssets) {
        if (!isBundleDownloaded(name)) {
            std::erase(names, name);
            Log::Info("Delay asset: {}", name);
        }
    }
    return names;
}

// Replaces the whole list with one entry that has no expected hash. With `_isUpdate` off, the hash
// comparison is skipped and the manifest in the content folder is left alone.
void AssetManager::DownloadBundle(std::string bundleName) {
    _downloadingBundles = {DownloadPtr(new DownloadingAssetBundle{.bundleName = std::move(bundleName)})};
    _isUpdate = false;
    _needsNewCheck = false;
    DownloadUpdateAssetBundle();
}

void AssetManager::RetryDownloadFailedBundle() {
    using enum DownloadingAssetBundle::State;
    // An empty list passes this test as well, since 0 equals 0, and so does an update that arrived
    // in full but could not be installed.
    if (_needsNewCheck || CountDownloads(Arrived) == _downloadingBundles.size()) {
        CheckAndUpdateFromServer();
        return;
    }
    // Only failed entries go back to pending. Those that arrived keep their files in the temporary
    // folder and are not fetched again.
    for (const DownloadPtr& download : _downloadingBundles) {
        if (download->state == Failed) {
            download->state = Pending;
        }
    }
    DownloadUpdateAssetBundle();
}

// Starts pending entries until the limit is reached. With 7 pending and none running, 5 start and
// 2 wait for `OnBundleResponse` to free a place.
void AssetManager::DownloadUpdateAssetBundle() {
    using enum DownloadingAssetBundle::State;
    for (const DownloadPtr& download : _downloadingBundles) {
        if (download->state == Pending && _concurrentDownload < MaxConcurrentDownload) {
            download->state = Downloading;
            ++_concurrentDownload;
            // The callback shares ownership of the entry, which therefore outlives a list that is
            // replaced during the request.
            Request(GetBundleUrl(download->bundleName),
                    {this, [this, download](const HttpResponse& response) { OnBundleResponse(download, response); }});
        }
    }
}

void AssetManager::OnBundleResponse(const DownloadPtr& download, const HttpResponse& response) {
    using enum DownloadingAssetBundle::State;
    // The count covers requests of replaced lists too, so it must go down before the entry is
    // looked up. The free place is also filled first: if 5 old requests were running when a new
    // list began, only their responses can start its entries.
    --_concurrentDownload;
    DownloadUpdateAssetBundle();
    // Entries are compared by pointer, so an old request for the same bundle name is not taken for
    // the new one.
    if (std::ranges::find(_downloadingBundles, download) == _downloadingBundles.end()) {
        return;
    }
    download->state = AcceptBundle(*download, response) ? Arrived : Failed;
    if (download->state == Arrived) {
        UpdateDownloadingProgress();
    }
    CheckDownloadBundleComplete();
}

bool AssetManager::AcceptBundle(const DownloadingAssetBundle& download, const HttpResponse& response) {
    if (!BundleIn(response, download.bundleName)) {
        return false;
    }
    // The bundle opens but is not the one that the manifest promised. Fetching it again would
    // bring the same mismatch while the server keeps it, so a retry has to begin with a new
    // manifest.
    if (_isUpdate && AssetBundleManifest::Hash(response.body) != download.expectedHash) {
        _needsNewCheck = true;
        return false;
    }
    return SaveAssetBundleTemporary(download.bundleName, response.body);
}

void AssetManager::CheckDownloadBundleComplete() {
    using enum DownloadingAssetBundle::State;
    if (CountDownloads(Pending) + CountDownloads(Downloading) > 0) {
        return;
    }
    // One failure holds back the whole batch: nothing is installed, and the arrived files wait for
    // a retry.
    if (CountDownloads(Failed) > 0) {
        OnLoadFromServerDone.Emit(false, true);
        return;
    }
    const bool isCommitted = ReplaceNewAssetBundles();
    // A failed update keeps its entries as arrived, which sends a retry to a new check. A single
    // download has no manifest to go back to, so its only entry is marked as failed and the retry
    // fetches it again.
    if (!isCommitted && !_isUpdate) {
        _downloadingBundles.front()->state = Failed;
    }
    OnLoadFromServerDone.Emit(isCommitted, true);
}

bool AssetManager::ReplaceNewAssetBundles() {
    // Stops at the first bundle that cannot be moved. Those before it are already in the content
    // folder, still under the old manifest.
    if (!std::ranges::all_of(_downloadingBundles, Install, &DownloadingAssetBundle::bundleName)) {
        return false;
    }
    if (_isUpdate) {
        // The manifest goes last: cut off before this, the next check finds the old hashes and downloads again.
        if (!Install(manifestName)) {
            return false;
        }
        DeleteTemporaryFolder();
    }
    return true;
}

void AssetManager::UpdateDownloadingProgress() {
    const auto arrived = static_cast<float>(CountDownloads(DownloadingAssetBundle::State::Arrived));
    const auto total = static_cast<float>(_downloadingBundles.size());
    // In an update with 2 of 4 bundles arrived this gives 0.5 * 0.7 = 0.35, and the manifest's 0.3
    // makes it 0.65.
    const float bundles = _downloadingBundles.empty() ? 1 : arrived / total * DOWNLOAD_ASSET_BUNDLE_WEIGHT;
    OnDownloadProgress.Emit(bundles + (_isUpdate ? DOWNLOAD_MANIFEST_WEIGHT : 0));
}

std::size_t AssetManager::CountDownloads(DownloadingAssetBundle::State state) const {
    return static_cast<std::size_t>(std::ranges::count(_downloadingBundles, state, &DownloadingAssetBundle::state));
}

// The name is taken by value because the coroutine is suspended during the fetch. This request
// does not count towards the limit on concurrent downloads.
Routine AssetManager::DownloadAndLoadAssetBundle(std::string bundleName, bool loadLocalIfFailed) {
    Log::Warning("Download bundle {}: {}", bundleName, GetBundleUrl(bundleName));
    const HttpResponse response = co_await HttpClient::Get().Fetch({.url = GetBundleUrl(bundleName)});

    if (BundleIn(response, bundleName) && SaveAssetBundleTemporary(bundleName, response.body) && Install(bundleName)) {
        Log::Warning("AM - Download {} success, load to memory", bundleName);
        RenewAssetBunlde(bundleName);
    } else if (loadLocalIfFailed) {
        Log::Warning("AM - Download {} failed, trying to load from local", bundleName);
        LoadAssetBundleFromLocal(bundleName, _loadedAssetBundles);
    }
    // Asks what is loaded instead of trusting the steps above: an installed file may fail to open,
    // and a bundle loaded before a failed download is still good enough.
    if (!GetLoadedAssetBundle(bundleName, true)) {
        Log::Warning("AM - Can not found {} in local, trying to load from Streaming folder", bundleName);
        LoadBuiltInBundleFromStreaming(bundleName);
    }
}

// Acts only when a variant is new. With a and b active, asking for a alone changes nothing, while
// a and c replace the list and start an update check.
void AssetManager::RecheckActiveVariants(const Names& variants) {
    Names& active = _assetConfig.activeVariants;
    const auto isActive = [&](const std::string& variant) { return std::ranges::count(active, variant) > 0; };
    if (!std::ranges::all_of(variants, isActive)) {
        active = variants;
        CheckAndUpdateFromServer();
    }
}

} // namespace plinkary

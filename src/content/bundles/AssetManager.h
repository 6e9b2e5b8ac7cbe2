#pragma once

#include "content/bundles/AssetBundle.h"
#include "content/bundles/AssetBundleManifest.h"
#include "core/config/tables/AssetConfig.h"
#include "engine/scene/Component.h"

#include <filesystem>

namespace plinkary {

struct HttpResponse;

enum class AssetDownloadLocation { Scene, Local, Server };

/// `Local` prefers a downloaded copy; `Streaming` takes the one that ships with the app.
enum class AssetLoadPriority { Local, Streaming };

/// Keeps the downloaded bundles in step with the content server, and holds the loaded ones.
/// Read assets through `AssetManagerEx`.
class AssetManager final : public Component {
public:
    using Names = std::vector<std::string>;

    static constexpr char ASSET_BUNDLE_DIRECTORY_NAME[] = "Downloaded Content";
    static constexpr char ASSET_BUNDLE_DIRECTORY_TEMP_NAME[] = "Downloaded Content Temp";
    static constexpr char ASSET_BUNDLE_STREAMING_DIRECTORY_NAME[] = "AssetBundles";
    static constexpr int MaxConcurrentDownload = 5;
    static constexpr AssetDownloadLocation assetLocation = AssetDownloadLocation::Server;

    /// Whether it succeeded, and whether there was anything to download.
    Signal<bool, bool> OnLoadFromServerDone;
    Signal<float> OnDownloadProgress;
    Signal<bool> OnLoadFromLocalDone;
    Signal<bool> OnLoadFromStreamingDone;
    Signal<> OnLoadBuiltInDone;
    Signal<float> OnLoadLocalProgress;
    Signal<float> OnLoadStreamingProgress;
    Signal<> OnUnloadAssetBundle;

    /// Remote bundles that are loaded only when asked for by name.
    Names ExclusiveAssetBundleNames{"frame_evolution"};

    static std::filesystem::path GetBundleDirectoryPath();
    static std::filesystem::path GetTemporaryDirectoryPath();
    static std::filesystem::path GetStreamingAssetBundlePath();
    static std::filesystem::path GetBundlePath(std::string_view bundleName);
    static bool isBundleDownloaded(std::string_view bundleName);
    static SystemLanguage ParseLanguage(std::string_view language);

    void SetupConfig(const AssetManagementData& assetConfig);
    /// Forgets listeners, manifests, bundles and downloads.
    void Reset();

    // Downloading. The content folder changes only once everything that was asked for has arrived intact.

    void CheckAndUpdateFromServer();
    void DownloadBundle(std::string bundleName);
    /// Fetches what failed or, with nothing to go on from, starts a new update check.
    void RetryDownloadFailedBundle();
    /// Falls back on the downloaded copy, if allowed, and then on the shipped one.
    Routine DownloadAndLoadAssetBundle(std::string bundleName, bool loadLocalIfFailed);
    void RecheckActiveVariants(const Names& variants);
    std::string GetBundleUrl(const std::string& bundleName) const { return _assetConfig.url + bundleName; }

    // Loading the remote bundles of the content folder. A bundle whose name is loaded already is skipped.

    /// Loads the shipped bundles instead when nothing has been downloaded yet.
    Routine LoadAssetBundles();
    /// Loads all of them or, when one is missing, none.
    Routine LoadAssetFromLocal(bool isAsync);
    Routine LoadLocalAssetBundles(Names names, Callback<const Names&> onFinish = {});
    Routine LoadLocalAssetBundlesAsync(Names names, Callback<const Names&> onFinish = {});
    void LoadBundlesAsync(Names bundleNames, Callback<const Names&> onFinish);
    void LoadBundleAsync(std::string bundleName, Callback<const std::string&> onFinish);
    void CheckLoadAssetBundles();
    void LoadLocalBundleManifest();
    /// Drops each of these downloaded bundles whose bytes differ from the local manifest's hash, unless loaded.
    void DiscardBundlesUnlikeTheManifest(const Names& names);
    Names GetBundleNamesFromLocalManifest() const;
    bool CheckLocalBundlelVaidPaths() const;
    /// Replaces a loaded bundle by the content folder's copy.
    AssetBundlePtr RenewAssetBunlde(const std::string& bundleName);

    // Loading what ships with the app.

    void LoadBuiltInBundleManifest();
    Routine LoadBuiltInAssetBundles(AssetLoadPriority priority);
    Routine LoadBuiltInAssetBundlesParallel(AssetLoadPriority priority);
    Routine ReloadBuitinAssetBundles();
    Routine LoadAssetBundle(std::string bundleName, AssetLoadPriority priority);
    Routine LoadAssetBundlesFromStreaming(Names ignoreBundleNames = {});
    /// These two answer whether the bundle is loaded now.
    bool LoadBuiltInBundleFromStreaming(const std::string& bundleName);
    bool LoadBundleFromStreaming(const std::string& bundleName);

    // Finding and unloading.

    /// Downloaded bundles go before built-in ones. Without whole words, a part of the name is enough.
    AssetBundlePtr GetLoadedAssetBundle(std::string_view bundleName, bool isMatchWholeWords) const;
    bool ExistingBuiltinBundle(std::string_view bundleName) const;
    bool IsActiveVariantsLoaded(const Names& activeVariants) const;
    /// Searches the downloaded bundles for an asset of exactly that name.
    std::optional<RawAsset> LoadResourceFromLoadedBundles(std::string_view name) const;
    void CheckAndUnloadExistingBuiltinBundle(std::string_view bundleName);
    void UnloadBundle(std::string_view bundleName);
    void UnloadBundles(const Names& bundleNames);
    void UnloadAllAssetBundles();
    void UnloadAllBuiltinAssetBundles();

private:
    using Bundles = std::vector<AssetBundlePtr>;

    struct DownloadingAssetBundle {
        enum class State { Pending, Downloading, Arrived, Failed };

        std::string bundleName;
        /// Empty outside an update.
        std::string expectedHash;
        State state = State::Pending;
    };
    using DownloadPtr = std::shared_ptr<DownloadingAssetBundle>;

    void OnDestroy() override;

    void OnManifestResponse(const std::string& url, const HttpResponse& response);
    Names GetUpdateBundleNames(const AssetBundleManifest& manifest) const;
    void DownloadUpdateAssetBundle();
    void OnBundleResponse(const DownloadPtr& download, const HttpResponse& response);
    bool AcceptBundle(const DownloadingAssetBundle& download, const HttpResponse& response);
    void CheckDownloadBundleComplete();
    bool ReplaceNewAssetBundles();
    void UpdateDownloadingProgress();
    std::size_t CountDownloads(DownloadingAssetBundle::State state) const;

    AssetBundlePtr LoadAssetBundleFromLocal(const std::string& bundleName, Bundles& into);
    bool LoadShippedBundle(const std::string& bundleName, Bundles& into);
    void LoadEveryShippedBundle(const Names& ignored, Bundles& into);
    void ChooseBuiltInManifest(AssetLoadPriority priority);
    Names BuiltInNames() const;
    void ReportLocalProgress(const Names& names);

    AssetManagementData _assetConfig;
    std::optional<AssetBundleManifest> _localManifest;
    std::optional<AssetBundleManifest> _builtInManifest;
    Bundles _loadedAssetBundles;
    Bundles _loadedBuiltInAssetBundles;

    std::vector<DownloadPtr> _downloadingBundles;
    /// The download list came from a server manifest, which waits in the temporary folder.
    bool _isUpdate = false;
    /// The list cannot be completed any more, as when the server has published again since.
    bool _needsNewCheck = false;
    int _concurrentDownload = 0;
};

} // namespace plinkary

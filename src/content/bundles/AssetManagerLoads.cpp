/*
 * Opens bundles from the content folder or from the files shipped with the app, and keeps them in
 * two lists, one for remote and one for built-in bundles. For a local load the manifest is read
 * first, files that differ from its hashes are dropped, and only a complete set is loaded. A name
 * that is already loaded is not opened a second time, so replacing a bundle means unloading it
 * first. Damaged downloads are deleted, while shipped files are only reported.
 */
#include "content/bundles/AssetManager.h"
#include "foundation/files/Files.h"

#include <algorithm>

namespace plinkary {
namespace {

constexpr const char* manifestName = AssetBundleManifest::ASSET_BUNDLE_MANIFEST_NAME;

std::optional<std::string> ReadDownloaded(const std::string& name) {
    if (!AssetManager::isBundleDownloaded(name)) {
        return std::nullopt;
    }
    Log::Info("AM - Load asset bundle: {}", name);
    return Files::TryRead(AssetManager::GetBundlePath(name));
}

/// The next update fetches a missing file again, but would take a damaged one for current.
void DiscardDamaged(const std::string& name) {
    Log::Error("The downloaded bundle {} is damaged and is removed", name);
    std::error_code ignored;
    // The error code keeps a file that cannot be deleted from throwing in the middle of a load.
    std::filesystem::remove(AssetManager::GetBundlePath(name), ignored);
}

// A missing file and an unsuitable name both give empty bytes, which leaves it to the caller's
// `Open` to report the failure.
std::string ReadShipped(const std::string& name) {
    return Files::IsPlainName(name) ? Files::TryRead(AssetManager::GetStreamingAssetBundlePath() / name).value_or("")
                                    : "";
}

// The whole must not be zero; the callers ask only while going through a list of names, which then
// has at least one.
float Share(std::size_t part, std::size_t whole) {
    return static_cast<float>(part) / static_cast<float>(whole);
}

} // namespace

Routine AssetManager::LoadAssetBundles() {
    LoadLocalBundleManifest();
    if (_localManifest) {
        co_await LoadAssetFromLocal(true);
        co_return;
    }
    // Downloads whose manifest was damaged and dropped cannot be checked, and the shipped copies may be older than
    // them: the caller fetches the manifest again, as for a damaged bundle.
    if (!Files::List(GetBundleDirectoryPath()).empty()) {
        Log::Warning("The content folder has no readable {}", manifestName);
        OnLoadFromLocalDone.Emit(false);
        co_return;
    }
    LoadBuiltInBundleManifest();
    if (_builtInManifest) {
        // The shipped copies stand in for downloads here, so they go into the list of remote
        // bundles. The outcome is told through `OnLoadFromStreamingDone`, not
        // `OnLoadFromLocalDone`.
        LoadEveryShippedBundle({}, _loadedAssetBundles);
    } else {
        Log::Error("Error ");
    }
}

void AssetManager::LoadLocalBundleManifest() {
    // Without a file, a manifest that is already in memory stays in use. A damaged file clears it
    // and is removed.
    if (auto bytes = ReadDownloaded(manifestName)) {
        _localManifest = AssetBundleManifest::Open(std::move(*bytes));
        if (!_localManifest) {
            DiscardDamaged(manifestName);
        }
    }
}

AssetManager::Names AssetManager::GetBundleNamesFromLocalManifest() const {
    Names names = _localManifest ? _localManifest->GetRemoteAssetBundleNames() : Names();
    // Exclusive bundles are taken out here, so they are neither loaded with the rest nor missed by
    // `CheckLocalBundlelVaidPaths`.
    for (const std::string& exclusive : ExclusiveAssetBundleNames) {
        std::erase(names, exclusive);
    }
    return names;
}

// True for an empty list too, as when there is no manifest, so callers test `_localManifest` as
// well.
bool AssetManager::CheckLocalBundlelVaidPaths() const {
    return std::ranges::all_of(GetBundleNamesFromLocalManifest(), isBundleDownloaded);
}

// A flipped byte can leave an archive that opens and an asset that cannot be read, so the bytes are held against the
// manifest before anything is loaded.
void AssetManager::DiscardBundlesUnlikeTheManifest(const Names& names) {
    LoadLocalBundleManifest();
    // Without a manifest the loop has no names, which is what allows `_localManifest` to be used
    // inside it.
    for (const std::string& name : _localManifest ? names : Names()) {
        const bool isOnDisk = isBundleDownloaded(name) && !GetLoadedAssetBundle(name, true);
        const auto bytes = isOnDisk ? Files::TryRead(GetBundlePath(name)) : std::nullopt;
        const std::string expected = _localManifest->HashOf(name);
        // A file that cannot be read or has no hash in the manifest gives nothing to compare, so
        // it stays.
        if (bytes && !expected.empty() && AssetBundleManifest::Hash(*bytes) != expected) {
            DiscardDamaged(name);
        }
    }
}

Routine AssetManager::LoadAssetFromLocal(bool isAsync) {
    LoadLocalBundleManifest();
    // Checks every name in the manifest, built-in and exclusive ones included. The completeness
    // test below covers fewer, so losing one of those does not stop this load.
    DiscardBundlesUnlikeTheManifest(_localManifest ? _localManifest->GetAllAssetBundleNames() : Names());
    if (_localManifest && CheckLocalBundlelVaidPaths()) {
        const Names names = GetBundleNamesFromLocalManifest();
        co_await (isAsync ? LoadLocalAssetBundlesAsync(names) : LoadLocalAssetBundles(names));
    }
    // Asked again, because loading removes a damaged file.
    OnLoadFromLocalDone.Emit(_localManifest && CheckLocalBundlelVaidPaths());
}

// Waits a frame after each bundle that it opens. The callback receives all the names asked for,
// including those that were skipped or could not be opened.
Routine AssetManager::LoadLocalAssetBundles(Names names, Callback<const Names&> onFinish) {
    for (const std::string& name : names) {
        if (LoadAssetBundleFromLocal(name, _loadedAssetBundles)) {
            ReportLocalProgress(names);
            co_await EndOfFrame();
        }
    }
    onFinish(names);
}

Routine AssetManager::LoadLocalAssetBundlesAsync(Names names, Callback<const Names&> onFinish) {
    // Opening a bundle unpacks nothing, so one frame does for all of them.
    co_await NextFrame();
    for (const std::string& name : names) {
        if (LoadAssetBundleFromLocal(name, _loadedAssetBundles)) {
            ReportLocalProgress(names);
        }
    }
    onFinish(names);
}

void AssetManager::ReportLocalProgress(const Names& names) {
    OnLoadLocalProgress.Emit(Share(_loadedAssetBundles.size(), names.size()));
}

void AssetManager::LoadBundlesAsync(Names bundleNames, Callback<const Names&> onFinish) {
    StartCoroutine(LoadLocalAssetBundlesAsync(std::move(bundleNames), std::move(onFinish)));
}

void AssetManager::LoadBundleAsync(std::string bundleName, Callback<const std::string&> onFinish) {
    // The list has exactly one name, so `front` is valid. The callback runs even if the bundle
    // could not be loaded.
    LoadBundlesAsync({std::move(bundleName)}, {this, [onFinish](const Names& names) { onFinish(names.front()); }});
}

// Does nothing once any remote bundle is loaded. This way in does not compare hashes and does not
// emit `OnLoadFromLocalDone`.
void AssetManager::CheckLoadAssetBundles() {
    if (_loadedAssetBundles.empty()) {
        LoadLocalBundleManifest();
        StartCoroutine(LoadLocalAssetBundles(GetBundleNamesFromLocalManifest()));
    }
}

AssetBundlePtr AssetManager::RenewAssetBunlde(const std::string& bundleName) {
    // Must come first, because a loaded name would make the load below return null. If the content
    // folder has no usable copy, the bundle ends up unloaded.
    UnloadBundle(bundleName);
    return LoadAssetBundleFromLocal(bundleName, _loadedAssetBundles);
}

// Null can mean already loaded, not downloaded or damaged. A caller that needs to know whether the
// bundle is available asks `GetLoadedAssetBundle` afterwards.
AssetBundlePtr AssetManager::LoadAssetBundleFromLocal(const std::string& bundleName, Bundles& into) {
    auto bytes = GetLoadedAssetBundle(bundleName, true) ? std::nullopt : ReadDownloaded(bundleName);
    if (!bytes) {
        return nullptr;
    }
    AssetBundlePtr bundle = AssetBundle::Open(bundleName, std::move(*bytes));
    if (bundle) {
        into.push_back(bundle);
    } else {
        DiscardDamaged(bundleName);
    }
    return bundle;
}

void AssetManager::LoadBuiltInBundleManifest() {
    _builtInManifest = AssetBundleManifest::Open(ReadShipped(manifestName));
    if (!_builtInManifest) {
        Log::Error("Error: the app has no readable {}", manifestName);
    }
}

// With `Local`, the downloaded manifest also becomes the built-in one. The shipped manifest takes
// over when there is none or when it names no built-in bundles.
void AssetManager::ChooseBuiltInManifest(AssetLoadPriority priority) {
    if (priority == AssetLoadPriority::Local) {
        LoadLocalBundleManifest();
        _builtInManifest = _localManifest;
    }
    if (priority == AssetLoadPriority::Streaming || BuiltInNames().empty()) {
        LoadBuiltInBundleManifest();
    }
}

AssetManager::Names AssetManager::BuiltInNames() const {
    return _builtInManifest ? _builtInManifest->GetBuiltinAssetBundleNames() : Names();
}

Routine AssetManager::LoadBuiltInAssetBundles(AssetLoadPriority priority) {
    ChooseBuiltInManifest(priority);
    // The names are a copy, so a manifest replaced while this waits does not disturb the loop.
    for (const std::string& name : BuiltInNames()) {
        co_await LoadAssetBundle(name, priority);
    }
    OnLoadBuiltInDone.Emit();
}

Routine AssetManager::LoadBuiltInAssetBundlesParallel(AssetLoadPriority priority) {
    ChooseBuiltInManifest(priority);
    for (const std::string& name : BuiltInNames()) {
        // Built-in bundles that are loaded stay as they are, whereas `LoadBuiltInAssetBundles`
        // unloads each one and loads it again.
        if (!ExistingBuiltinBundle(name)) {
            co_await LoadAssetBundle(name, AssetLoadPriority::Local);
        }
    }
    OnLoadBuiltInDone.Emit();
}

// Works from the built-in manifest chosen earlier; without one it does nothing. It emits no signal
// of its own.
Routine AssetManager::ReloadBuitinAssetBundles() {
    for (const std::string& name : BuiltInNames()) {
        co_await LoadAssetBundle(name, AssetLoadPriority::Local);
    }
}

Routine AssetManager::LoadAssetBundle(std::string bundleName, AssetLoadPriority priority) {
    // The old copy goes first, since both the hash check and the loading skip a bundle that is
    // loaded.
    CheckAndUnloadExistingBuiltinBundle(bundleName);
    if (priority == AssetLoadPriority::Local) {
        // A file that fails the hash check is deleted here, so the local load below finds nothing
        // and the shipped copy is used.
        DiscardBundlesUnlikeTheManifest({bundleName});
    }
    if (priority != AssetLoadPriority::Local || !LoadAssetBundleFromLocal(bundleName, _loadedBuiltInAssetBundles)) {
        LoadBuiltInBundleFromStreaming(bundleName);
    }
    co_return;
}

Routine AssetManager::LoadAssetBundlesFromStreaming(Names ignoreBundleNames) {
    LoadEveryShippedBundle(ignoreBundleNames, _loadedBuiltInAssetBundles);
    co_return;
}

void AssetManager::LoadEveryShippedBundle(const Names& ignored, Bundles& into) {
    LoadBuiltInBundleManifest();
    bool isSuccess = _builtInManifest.has_value();
    const Names names = isSuccess ? _builtInManifest->GetAllAssetBundleNames() : Names();

    OnLoadStreamingProgress.Emit(0);
    for (std::size_t index = 0; index < names.size(); ++index) {
        // Ignored names still count towards the progress: with 4 names and the second ignored, the
        // reports are 0.25, 0.75 and 1.
        if (std::ranges::count(ignored, names[index]) == 0) {
            // The load stands to the left of `&&` so that it runs even after an earlier failure.
            // One unreadable bundle makes the result false but does not keep the others from
            // loading.
            isSuccess = LoadShippedBundle(names[index], into) && isSuccess;
            OnLoadStreamingProgress.Emit(Share(index + 1, names.size()));
        }
    }
    OnLoadFromStreamingDone.Emit(isSuccess);
}

bool AssetManager::LoadBuiltInBundleFromStreaming(const std::string& bundleName) {
    return LoadShippedBundle(bundleName, _loadedBuiltInAssetBundles);
}

bool AssetManager::LoadBundleFromStreaming(const std::string& bundleName) {
    return LoadShippedBundle(bundleName, _loadedAssetBundles);
}

bool AssetManager::LoadShippedBundle(const std::string& bundleName, Bundles& into) {
    // Looks in both lists, so true does not mean that the bundle is in `into`.
    if (GetLoadedAssetBundle(bundleName, true)) {
        return true;
    }
    Log::Info("AM - Load asset bundle: {}", bundleName);
    const AssetBundlePtr bundle = AssetBundle::Open(bundleName, ReadShipped(bundleName));
    if (!bundle) {
        Log::Error("Error: the app has no readable bundle {}", bundleName);
        return false;
    }
    into.push_back(bundle);
    return true;
}

} // namespace plinkary

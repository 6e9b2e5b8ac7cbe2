/*
 * Answers where bundles live on disk and which are in memory, and takes them out of memory again.
 * Downloaded and built-in bundles sit in two separate lists of shared pointers, and the downloaded
 * ones win where both are searched. Lookups pass over bundles that are already unloaded. Unloading
 * acts on the bundle itself, so everyone who shares the pointer sees it happen.
 */
#include "content/bundles/AssetManager.h"

#include "engine/storage/Folders.h"
#include "foundation/files/Files.h"
#include "foundation/text/Strings.h"

#include <boost/describe/enum_from_string.hpp>

#include <algorithm>

namespace plinkary {
namespace {

// Gives the first loaded match in list order. Without whole words, a name matches when it is a
// part of the bundle's name, so several bundles may fit and the order decides.
AssetBundlePtr Find(const std::vector<AssetBundlePtr>& bundles, std::string_view name, bool isMatchWholeWords) {
    const auto found = std::ranges::find_if(bundles, [&](const AssetBundlePtr& bundle) {
        return bundle->IsLoaded() && (isMatchWholeWords ? bundle->Name() == name : Contains(bundle->Name(), name));
    });
    return found == bundles.end() ? nullptr : *found;
}

void Unload(std::vector<AssetBundlePtr>& bundles, std::string_view name) {
    if (const AssetBundlePtr bundle = Find(bundles, name, true)) {
        // Frees the contents explicitly, because erasing the pointer alone would leave them alive
        // for any other holder.
        bundle->Unload();
        std::erase(bundles, bundle);
    }
}

void UnloadAll(std::vector<AssetBundlePtr>& bundles) {
    std::ranges::for_each(bundles, &AssetBundle::Unload);
    bundles.clear();
}

} // namespace

std::filesystem::path AssetManager::GetBundleDirectoryPath() {
    return Folders::PersistentData() / ASSET_BUNDLE_DIRECTORY_NAME;
}

std::filesystem::path AssetManager::GetTemporaryDirectoryPath() {
    return Folders::PersistentData() / ASSET_BUNDLE_DIRECTORY_TEMP_NAME;
}

std::filesystem::path AssetManager::GetStreamingAssetBundlePath() {
    return Folders::ReadOnlyData() / ASSET_BUNDLE_STREAMING_DIRECTORY_NAME;
}

std::filesystem::path AssetManager::GetBundlePath(std::string_view bundleName) {
    return GetBundleDirectoryPath() / bundleName;
}

bool AssetManager::isBundleDownloaded(std::string_view bundleName) {
    std::error_code unreachable;
    // The name is tested before a path is made from it, so one that leads out of the folder does
    // not reach the disk. With the error code, a folder that cannot be read counts as not
    // downloaded instead of throwing.
    return Files::IsPlainName(bundleName) && std::filesystem::is_regular_file(GetBundlePath(bundleName), unreachable);
}

SystemLanguage AssetManager::ParseLanguage(std::string_view language) {
    auto parsed = SystemLanguage::Unknown;
    // "FRENCH" is looked up as "French". A text that matches no enumerator leaves the value at
    // Unknown.
    boost::describe::enum_from_string(Capitalize(ToLower(language)).c_str(), parsed);
    return parsed;
}

void AssetManager::SetupConfig(const AssetManagementData& assetConfig) {
    _assetConfig = assetConfig;
}

// Every listener is cut off, so a loader must connect again afterwards. The bundles are dropped
// without Unload, and one that is shared elsewhere stays readable.
void AssetManager::Reset() {
    OnLoadFromServerDone.Clear();
    OnLoadFromLocalDone.Clear();
    OnLoadBuiltInDone.Clear();
    OnDownloadProgress.Clear();
    OnLoadLocalProgress.Clear();
    OnUnloadAssetBundle.Clear();
    _localManifest.reset();
    _builtInManifest.reset();
    _assetConfig.activeVariants.clear();
    _loadedAssetBundles.clear();
    _loadedBuiltInAssetBundles.clear();
    _downloadingBundles.clear();
}

AssetBundlePtr AssetManager::GetLoadedAssetBundle(std::string_view bundleName, bool isMatchWholeWords) const {
    const AssetBundlePtr downloaded = Find(_loadedAssetBundles, bundleName, isMatchWholeWords);
    return downloaded ? downloaded : Find(_loadedBuiltInAssetBundles, bundleName, isMatchWholeWords);
}

bool AssetManager::ExistingBuiltinBundle(std::string_view bundleName) const {
    return Find(_loadedBuiltInAssetBundles, bundleName, true) != nullptr;
}

// A variant counts as loaded when its name is part of a downloaded bundle's name; built-in bundles
// are not looked at. An empty list gives true.
bool AssetManager::IsActiveVariantsLoaded(const Names& activeVariants) const {
    for (const std::string& variant : activeVariants) {
        if (!Find(_loadedAssetBundles, variant, false)) {
            Log::Info("Active variant not loaded: {}", variant);
            return false;
        }
    }
    return true;
}

std::optional<RawAsset> AssetManager::LoadResourceFromLoadedBundles(std::string_view name) const {
    for (const AssetBundlePtr& bundle : _loadedAssetBundles) {
        // Read ignores case, so the second test insists on the exact spelling. A damaged asset
        // gives nothing, and the search moves on to the next bundle.
        if (auto asset = bundle->Read(name); asset && asset->name == name) {
            return asset;
        }
    }
    return std::nullopt;
}

void AssetManager::CheckAndUnloadExistingBuiltinBundle(std::string_view bundleName) {
    Unload(_loadedBuiltInAssetBundles, bundleName);
}

// A name may be in both lists, and both copies go. One that is in neither is passed over.
void AssetManager::UnloadBundle(std::string_view bundleName) {
    Unload(_loadedAssetBundles, bundleName);
    Unload(_loadedBuiltInAssetBundles, bundleName);
}

void AssetManager::UnloadBundles(const Names& bundleNames) {
    for (const std::string& name : bundleNames) {
        UnloadBundle(name);
    }
}

void AssetManager::UnloadAllAssetBundles() {
    // The signal comes first, while listeners can still read from the bundles.
    OnUnloadAssetBundle.Emit();
    UnloadAll(_loadedAssetBundles);
}

void AssetManager::UnloadAllBuiltinAssetBundles() {
    UnloadAll(_loadedBuiltInAssetBundles);
}

void AssetManager::OnDestroy() {
    // The built-in bundles go first, so they are already gone when the next call sends its signal.
    UnloadAllBuiltinAssetBundles();
    UnloadAllAssetBundles();
}

} // namespace plinkary

/*
 * Reads raw assets from bundles that the manager has already loaded, and notes which bundle names
 * were asked for. The notes are one process-wide list, filled by `Read` and emptied by
 * `UnLoadAssets`, which looks each name up again to unload its bundle. `ReadAll` leaves no note.
 */
#include "content/bundles/AssetManagerEx.h"

#include "content/bundles/AssetManager.h"
#include "engine/Engine.h"
#include "foundation/text/Strings.h"

#include <algorithm>
#include <vector>

namespace plinkary::AssetManagerEx {
namespace {

/// In the order of first use, which decides what each containment lookup of `UnLoadAssets` finds.
struct BundlesLoaded : std::vector<std::string> {};

} // namespace

std::optional<RawAsset> detail::Read(const AssetManager& manager, std::string_view bundleName,
                                     std::string_view assetName, bool isMatchWholeWords, std::string_view typeName) {
    const std::string name = ToLower(bundleName);
    Log::Info("[Load asset] bundleName = {}, assetName = {}", name, assetName);
    const AssetBundlePtr bundle = manager.GetLoadedAssetBundle(name, isMatchWholeWords);
    if (!bundle) {
        Log::Error("Could not found Bundle: {}, assetName: {}", name, assetName);
        return std::nullopt;
    }
    // Notes the lower-case name that was asked for, not the name of the bundle found, and does so
    // even if the asset turns out to be missing.
    if (std::ranges::find(ProcessWide<BundlesLoaded>(), name) == ProcessWide<BundlesLoaded>().end()) {
        ProcessWide<BundlesLoaded>().push_back(name);
    }
    // An empty asset name marks the bundle as used and reads nothing, without an error in the log.
    if (assetName.empty()) {
        return std::nullopt;
    }
    auto asset = bundle->Read(assetName);
    if (!asset) {
        Log::Error("Could not found Asset: {} in Bundle: {}Type :{}", assetName, name, typeName);
    }
    return asset;
}

// Assets that cannot be read are left out, so the result may be shorter than the bundle's list of
// names.
std::vector<RawAsset> detail::ReadAll(const AssetManager& manager, std::string_view bundleName,
                                      bool isMatchWholeWords) {
    const AssetBundlePtr bundle = manager.GetLoadedAssetBundle(bundleName, isMatchWholeWords);
    if (!bundle) {
        Log::Error("Could not found Bundle: {}", bundleName);
        return {};
    }
    std::vector<RawAsset> assets;
    for (const std::string& name : bundle->AssetNames()) {
        if (auto asset = bundle->Read(name)) {
            assets.push_back(std::move(*asset));
        }
    }
    return assets;
}

void detail::LogUnreadable(const RawAsset& asset, const JsonError& error) {
    Log::Error("The asset {} cannot be read: {}", asset.name, error.what());
}

bool isBundleLoaded(const AssetManager& manager, std::string_view bundleName, bool isMatchWholeWords) {
    return manager.GetLoadedAssetBundle(bundleName, isMatchWholeWords) != nullptr;
}

void UnLoadAssets(const AssetManager& manager) {
    // The list is emptied before the first bundle is unloaded. A name whose bundle is no longer
    // found is passed over.
    for (const std::string& name : std::exchange(ProcessWide<BundlesLoaded>(), {})) {
        if (const AssetBundlePtr bundle = manager.GetLoadedAssetBundle(name, false)) {
            bundle->Unload();
        }
    }
}

} // namespace plinkary::AssetManagerEx

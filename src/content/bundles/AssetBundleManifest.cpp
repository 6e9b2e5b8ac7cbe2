/*
 * Keeps a list of bundle names with content hashes, and carries it as one JSON asset inside a
 * bundle of a reserved name. Add fills the list and Pack writes it out; Open reverses that and
 * accepts the list whole or not at all. Lookups scan the list in the order of adding.
 */
#include "content/bundles/AssetBundleManifest.h"

#include "content/bundles/AssetBundle.h"
#include "foundation/crypto/Digest.h"
#include "foundation/files/Files.h"
#include "foundation/json/Serializer.h"

#include <algorithm>

namespace plinkary {
namespace {

const std::string assetName = "AssetBundleManifest";
constexpr std::size_t hashBytes = 16;

} // namespace

std::optional<AssetBundleManifest> AssetBundleManifest::Open(std::string bytes) {
    const AssetBundlePtr bundle = AssetBundle::Open(ASSET_BUNDLE_MANIFEST_NAME, std::move(bytes));
    const auto asset = bundle ? bundle->Read(assetName) : std::nullopt;
    if (!asset) {
        return std::nullopt;
    }
    try {
        auto manifest = Deserialize<AssetBundleManifest>(asset->bytes);
        // One bad entry rejects the whole manifest. An empty hash is refused because HashOf uses
        // it to mean "not listed".
        const auto isUsable = [](const Entry& entry) { return IsValidBundleName(entry.name) && !entry.hash.empty(); };
        return std::ranges::all_of(manifest._bundles, isUsable) ? std::optional(std::move(manifest)) : std::nullopt;
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

std::string AssetBundleManifest::Pack() const {
    // The extension is dropped when a bundle lists its assets, so Open finds this file under
    // assetName alone.
    return AssetBundle::Pack(ASSET_BUNDLE_MANIFEST_NAME, {{assetName + ".json", Serialize(*this)}});
}

std::string AssetBundleManifest::Hash(std::string_view bundleBytes) {
    // Keeps the first 16 of the digest's 32 bytes, which makes 32 hexadecimal digits.
    return ToHex(Sha256(bundleBytes).substr(0, hashBytes));
}

bool AssetBundleManifest::IsValidBundleName(std::string_view name) {
    // The manifest's own name is reserved, so no listed bundle can take its place.
    return Files::IsPlainName(name) && name != ASSET_BUNDLE_MANIFEST_NAME;
}

// Names are not checked here. Each should be added once, since HashOf answers from the first
// match, and should pass IsValidBundleName, or Open will refuse the packed result.
void AssetBundleManifest::Add(std::string name, std::string_view bundleBytes) {
    _bundles.push_back({std::move(name), Hash(bundleBytes)});
}

std::string AssetBundleManifest::HashOf(std::string_view name) const {
    const auto found = std::ranges::find(_bundles, name, &Entry::name);
    return found == _bundles.end() ? "" : found->hash;
}

std::vector<std::string> AssetBundleManifest::GetAllAssetBundleNames() const {
    std::vector<std::string> names;
    std::ranges::transform(_bundles, std::back_inserter(names), &Entry::name);
    return names;
}

std::vector<std::string> AssetBundleManifest::GetBuiltinAssetBundleNames() const {
    auto names = GetAllAssetBundleNames();
    std::erase_if(names, std::not_fn(IsBuiltinAssetBundle));
    return names;
}

std::vector<std::string> AssetBundleManifest::GetRemoteAssetBundleNames() const {
    auto names = GetAllAssetBundleNames();
    std::erase_if(names, IsBuiltinAssetBundle);
    return names;
}

} // namespace plinkary

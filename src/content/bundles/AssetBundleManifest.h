#pragma once

#include "foundation/json/Record.h"

#include <optional>
#include <string>
#include <vector>

namespace plinkary {

/// Lists a set of bundles with their content hashes. It travels in a bundle of its own.
class AssetBundleManifest {
public:
    static constexpr char ASSET_BUNDLE_MANIFEST_NAME[] = "bundle_manifest";
    static constexpr std::string_view ASSET_BUNDLE_BUILT_IN_PREFIX = "builtin_";
    static constexpr char DOT = '.';

    /// Nothing when the bytes are no manifest bundle, or list a name that a bundle cannot have.
    static std::optional<AssetBundleManifest> Open(std::string bytes);
    std::string Pack() const;

    /// 128 bits, in hexadecimal.
    static std::string Hash(std::string_view bundleBytes);
    /// Bundles are stored under their names, so a name from outside must not lead out of the folder.
    static bool IsValidBundleName(std::string_view name);
    /// A copy of a built-in bundle ships with the app. All others are remote.
    static bool IsBuiltinAssetBundle(std::string_view name) { return name.starts_with(ASSET_BUNDLE_BUILT_IN_PREFIX); }
    static bool IsVariantAssetBundle(std::string_view name) { return name.find(DOT) != name.npos; }

    void Add(std::string name, std::string_view bundleBytes);

    /// Empty for a name that is not listed.
    std::string HashOf(std::string_view name) const;
    std::vector<std::string> GetAllAssetBundleNames() const;
    std::vector<std::string> GetBuiltinAssetBundleNames() const;
    std::vector<std::string> GetRemoteAssetBundleNames() const;

private:
    struct Entry {
        std::string name;
        std::string hash;

        PV_RECORD(Entry, (), name, hash)
    };

    std::vector<Entry> _bundles;

    PV_RECORD(AssetBundleManifest, (), (_bundles, "bundles"))
};

} // namespace plinkary

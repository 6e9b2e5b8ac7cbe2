#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct zip;

namespace plinkary {

/// One file of a bundle, as it was packed.
struct RawAsset {
    /// The file's name without its extension.
    std::string name;
    std::string bytes;
};

/// A pack of data, pictures or sounds, never of code: a zip archive that has the bundle's name as its comment.
class AssetBundle {
public:
    /// Contents by file name.
    using Contents = std::map<std::string, std::string>;

    /// The same files always give the same bytes, so a hash changes only with the content.
    static std::string Pack(const std::string& name, const Contents& files);
    /// Null when the bytes are not the bundle of that name.
    static std::shared_ptr<AssetBundle> Open(std::string_view name, std::string bytes);

    AssetBundle(const AssetBundle&) = delete;

    const std::string& Name() const { return _name; }
    const std::vector<std::string>& AssetNames() const { return _assetNames; }
    /// Nothing when the asset is missing or damaged. The name's case does not matter.
    std::optional<RawAsset> Read(std::string_view assetName) const;
    /// Whether the bundle lists the asset, as `Read` finds it.
    bool Has(std::string_view assetName) const;
    /// A bundle of its own over the same bytes, which unloading this one leaves readable. Null once this is unloaded.
    std::shared_ptr<AssetBundle> Copy() const;

    /// Frees the archive. What was read from it stays valid.
    void Unload();
    bool IsLoaded() const { return _archive != nullptr; }

private:
    AssetBundle(std::string_view name, std::string bytes) : _name(name), _bytes(std::move(bytes)) {}

    std::string _name;
    std::string _bytes;
    std::shared_ptr<zip> _archive;
    std::vector<std::string> _assetNames;
};

using AssetBundlePtr = std::shared_ptr<AssetBundle>;

} // namespace plinkary

#pragma once

#include "content/bundles/AssetBundle.h"
#include "foundation/TypeName.h"
#include "foundation/json/Serializer.h"

namespace plinkary {
class AssetManager;
}

/// Takes assets out of loaded bundles. `T` is a record, read from JSON, or `RawAsset` for the bytes themselves.
namespace plinkary::AssetManagerEx {

namespace detail {

std::optional<RawAsset> Read(const AssetManager& manager, std::string_view bundleName, std::string_view assetName,
                             bool isMatchWholeWords, std::string_view typeName);
std::vector<RawAsset> ReadAll(const AssetManager& manager, std::string_view bundleName, bool isMatchWholeWords);
void LogUnreadable(const RawAsset& asset, const JsonError& error);

template <class T>
std::shared_ptr<T> Decode(RawAsset asset) {
    if constexpr (std::is_same_v<T, RawAsset>) {
        return std::make_shared<RawAsset>(std::move(asset));
    } else {
        try {
            return Deserialize<std::shared_ptr<T>>(asset.bytes);
        } catch (const JsonError& error) {
            LogUnreadable(asset, error);
            return nullptr;
        }
    }
}

} // namespace detail

/// Null, with an error in the log, when the bundle or the asset is missing or unreadable.
template <class T>
std::shared_ptr<T> LoadAsset(const AssetManager& manager, std::string_view bundleName, std::string_view assetName,
                             bool isMatchWholeWords) {
    auto asset = detail::Read(manager, bundleName, assetName, isMatchWholeWords, TypeName<T>());
    return asset ? detail::Decode<T>(std::move(*asset)) : nullptr;
}

/// The same for a path of the form "bundle.asset".
template <class T>
std::shared_ptr<T> LoadAsset(const AssetManager& manager, std::string_view path, bool isMatchWholeWords) {
    const std::size_t dot = path.find('.');
    if (dot == path.npos || dot != path.rfind('.')) {
        return nullptr;
    }
    return LoadAsset<T>(manager, path.substr(0, dot), path.substr(dot + 1), isMatchWholeWords);
}

template <class T>
std::vector<std::shared_ptr<T>> LoadAssets(const AssetManager& manager, std::string_view bundleName,
                                           bool isMatchWholeWords) {
    std::vector<std::shared_ptr<T>> assets;
    for (RawAsset& raw : detail::ReadAll(manager, bundleName, isMatchWholeWords)) {
        if (auto asset = detail::Decode<T>(std::move(raw))) {
            assets.push_back(std::move(asset));
        }
    }
    return assets;
}

bool isBundleLoaded(const AssetManager& manager, std::string_view bundleName, bool isMatchWholeWords);

/// Unloads every bundle that `LoadAsset` has read from.
void UnLoadAssets(const AssetManager& manager);

} // namespace plinkary::AssetManagerEx

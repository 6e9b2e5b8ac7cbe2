#include "content/audio/AudioAssetBundle.h"

#include "content/bundles/AssetBundle.h"
#include "foundation/Log.h"

#include <stdexcept>

namespace plinkary {

AudioAssetBundle::AudioAssetBundle(std::shared_ptr<AssetBundle> assetBundle) : _assetBundle(std::move(assetBundle)) {
    if (!_assetBundle) {
        throw std::invalid_argument("Asset bundle must be not null!");
    }
}

AudioClipPtr AudioAssetBundle::GetAudioClip(const std::string& audioName) {
    if (const auto loaded = _loadedClips.find(audioName); loaded != _loadedClips.end()) {
        return loaded->second;
    }
    auto asset = _assetBundle->Read(audioName);
    if (!asset) {
        return nullptr;
    }
    try {
        return _loadedClips[audioName] = std::make_shared<AudioClip>(audioName, std::move(asset->bytes));
    } catch (const std::runtime_error& error) {
        Log::Error(error.what());
        return nullptr;
    }
}

} // namespace plinkary

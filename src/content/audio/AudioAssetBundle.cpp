#include "content/audio/AudioAssetBundle.h"

#include "content/bundles/AssetBundle.h"
#include "foundation/Log.h"

#include <stdexcept>

namespace plinkary {

AudioClipPtr PendingAudioClip::Open() {
    if (!std::exchange(_opened, true)) {
        try {
            _clip = std::make_shared<AudioClip>(_name, std::move(_fileBytes));
        } catch (const std::runtime_error& error) {
            Log::Error(error.what());
        }
        _fileBytes = {};
    }
    return _clip;
}

const AudioClipPtr& AudioClipSlot::Get() const {
    if (_pending) {
        _clip = std::exchange(_pending, nullptr)->Open();
    }
    return _clip;
}

void AudioClipSlot::Set(AudioClipPtr clip) {
    _clip = std::move(clip);
    _pending.reset();
}

void AudioClipSlot::SetPending(std::shared_ptr<PendingAudioClip> clip) {
    _clip.reset();
    _pending = std::move(clip);
}

AudioAssetBundle::AudioAssetBundle(std::shared_ptr<AssetBundle> assetBundle) : _assetBundle(std::move(assetBundle)) {
    if (!_assetBundle) {
        throw std::invalid_argument("Asset bundle must be not null!");
    }
}

AudioClipPtr AudioAssetBundle::GetAudioClip(const std::string& audioName) {
    const auto pending = GetPendingAudioClip(audioName);
    return pending ? pending->Open() : nullptr;
}

std::shared_ptr<PendingAudioClip> AudioAssetBundle::GetPendingAudioClip(const std::string& audioName) {
    if (const auto loaded = _loadedClips.find(audioName); loaded != _loadedClips.end()) {
        return loaded->second;
    }
    auto asset = _assetBundle->Read(audioName);
    if (!asset) {
        return nullptr;
    }
    return _loadedClips[audioName] = std::make_shared<PendingAudioClip>(audioName, std::move(asset->bytes));
}

} // namespace plinkary

#include "content/audio/AudioAssetBundle.h"

#include "content/bundles/AssetBundle.h"
#include "engine/ThreadPool.h"
#include "foundation/Log.h"

#include <stdexcept>

namespace plinkary {

AudioClipPtr PendingAudioClip::Open() {
    if (!std::exchange(_opened, true)) {
        if (auto asset = _bundle->Read(_name)) {
            try {
                _clip = std::make_shared<AudioClip>(_name, std::move(asset->bytes));
            } catch (const std::runtime_error& error) {
                Log::Error(error.what());
            }
        } else {
            Log::Error("The clip \"{}\" cannot be read from its bundle", _name);
        }
        _bundle.reset();
    }
    return _clip;
}

void PendingAudioClip::OpenAside() {
    if (_opened || std::exchange(_opening, true)) {
        return;
    }
    // The bundle's copy is read on the main thread only; the clip's own bytes go to the worker.
    auto asset = _bundle->Read(_name);
    if (!asset) {
        return;
    }
    auto opened = std::make_shared<AudioClipPtr>();
    ThreadPool::Run(
        [opened, name = _name, bytes = std::move(asset->bytes)]() mutable {
            try {
                *opened = std::make_shared<AudioClip>(std::move(name), std::move(bytes));
            } catch (const std::runtime_error&) {
                // Left to `Open`, which says so.
            }
        },
        Callback<>::Unowned([self = weak_from_this(), opened] {
            if (const auto clip = self.lock(); clip && *opened && !clip->_opened) {
                clip->_opened = true;
                clip->_clip = std::move(*opened);
                clip->_bundle.reset();
            }
        }));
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

void AudioClipSlot::OpenAside() const {
    if (_pending) {
        _pending->OpenAside();
    }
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
    if (!_assetBundle->Has(audioName)) {
        return nullptr;
    }
    if (!_kept) {
        _kept = _assetBundle->Copy();
    }
    return _kept ? _loadedClips[audioName] = std::make_shared<PendingAudioClip>(audioName, _kept) : nullptr;
}

} // namespace plinkary

/*
 * Puts off the reading of sound files until first use, with an optional worker that reads ahead.
 * The bundle hands out one pending clip per name, a slot holds it, and the first `Get` opens it
 * and keeps the result. The worker and the opening thread share only the `Aside` record, whose
 * mutex guards its fields.
 */
#include "content/audio/AudioAssetBundle.h"

#include "content/bundles/AssetBundle.h"
#include "engine/ThreadPool.h"
#include "foundation/Log.h"

#include <stdexcept>

namespace plinkary {

AudioClipPtr PendingAudioClip::Read(const std::string& name, const AssetBundle& bundle, std::string& error) {
    auto asset = bundle.Read(name);
    if (!asset) {
        error = fmt::format("The clip \"{}\" cannot be read from its bundle", name);
        return nullptr;
    }
    try {
        return std::make_shared<AudioClip>(name, std::move(asset->bytes));
    } catch (const std::runtime_error& failure) {
        error = failure.what();
        return nullptr;
    }
}

AudioClipPtr PendingAudioClip::Open() {
    // Marked before the work, so a clip that failed is neither read nor logged again; later calls
    // return the same null.
    if (std::exchange(_opened, true)) {
        return _clip;
    }
    std::string error;
    bool read = false;
    if (_aside) {
        const std::scoped_lock lock(_aside->mutex);
        if (_aside->done) {
            _clip = std::move(_aside->clip);
            error = std::move(_aside->error);
            read = true;
        }
    }
    // The worker has not finished or was never started, so the clip is read here. A result that
    // the worker delivers later is dropped.
    if (!read) {
        _clip = Read(_name, *_bundle, error);
    }
    if (!error.empty()) {
        Log::Error(error);
    }
    // Nothing more is read after this, so the hold on the bundle ends. A running worker has its
    // own references.
    _bundle.reset();
    _aside.reset();
    return _clip;
}

void PendingAudioClip::OpenAside() {
    // Keeps a second call from starting a second worker, and an opened clip from being read again.
    if (_opened || _aside) {
        return;
    }
    _aside = std::make_shared<Aside>();
    // Counted as real work, which a test's virtual clock waits for: a first play waits for it.
    ThreadPool::Run([aside = _aside, bundle = _bundle, name = _name] {
        std::string error;
        const std::shared_ptr<const AssetBundle> own = bundle->Copy();
        AudioClipPtr clip = own ? Read(name, *own, error) : nullptr;
        if (!own) {
            error = fmt::format("The clip \"{}\" cannot be read from its bundle", name);
        }
        // Locked only after the reading, so `Open` and `IsReady` never wait for the file work.
        const std::scoped_lock lock(aside->mutex);
        aside->clip = std::move(clip);
        aside->error = std::move(error);
        aside->done = true;
    });
}

bool PendingAudioClip::IsReady() const {
    if (_opened) {
        return true;
    }
    if (!_aside) {
        return false;
    }
    const std::scoped_lock lock(_aside->mutex);
    return _aside->done;
}

const AudioClipPtr& AudioClipSlot::Get() const {
    if (_pending) {
        // Emptied before opening, so the slot holds either a pending clip or a result, never both.
        _clip = std::exchange(_pending, nullptr)->Open();
    }
    return _clip;
}

bool AudioClipSlot::IsReady() const {
    return !_pending || _pending->IsReady();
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
    // Damaged clips stay in the map too, so asking for one again does not read it again.
    if (const auto loaded = _loadedClips.find(audioName); loaded != _loadedClips.end()) {
        return loaded->second;
    }
    if (!_assetBundle->Has(audioName)) {
        return nullptr;
    }
    // One copy, made at the first clip asked for, serves all later ones. If copying fails nothing
    // is stored, and the next call tries again.
    if (!_kept) {
        _kept = _assetBundle->Copy();
    }
    return _kept ? _loadedClips[audioName] = std::make_shared<PendingAudioClip>(audioName, _kept) : nullptr;
}

} // namespace plinkary

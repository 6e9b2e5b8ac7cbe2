#pragma once

#include "engine/audio/AudioClip.h"

#include <map>

namespace plinkary {

class AssetBundle;

/// A sound file that has been read but not yet opened. Opening one is dear, so it waits until the clip is first used.
class PendingAudioClip {
public:
    PendingAudioClip(std::string name, std::string fileBytes)
        : _name(std::move(name)), _fileBytes(std::move(fileBytes)) {}

    /// The same clip at every call; null, and logged once, when the file is not a playable sound.
    AudioClipPtr Open();

private:
    std::string _name;
    std::string _fileBytes;
    AudioClipPtr _clip;
    bool _opened = false;
};

/// Holds a clip that may not be opened yet. Most of the clips that the game knows never play in a session.
class AudioClipSlot {
public:
    /// Opens the clip at the first call. Null when it is missing or damaged.
    const AudioClipPtr& Get() const;
    void Set(AudioClipPtr clip);
    void SetPending(std::shared_ptr<PendingAudioClip> clip);

private:
    mutable AudioClipPtr _clip;
    mutable std::shared_ptr<PendingAudioClip> _pending;
};

/// Serves the clips of an asset bundle by name.
class AudioAssetBundle {
public:
    /// Throws `std::invalid_argument` without a bundle.
    explicit AudioAssetBundle(std::shared_ptr<AssetBundle> assetBundle);

    /// Null when the bundle has no playable sound of that name.
    AudioClipPtr GetAudioClip(const std::string& audioName);
    /// Reads the file now, since the bundle may be unloaded or replaced later. Null when the bundle has no such file.
    std::shared_ptr<PendingAudioClip> GetPendingAudioClip(const std::string& audioName);

private:
    std::shared_ptr<AssetBundle> _assetBundle;
    std::map<std::string, std::shared_ptr<PendingAudioClip>> _loadedClips;
};

} // namespace plinkary

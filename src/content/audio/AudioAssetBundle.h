#pragma once

#include "engine/audio/AudioClip.h"

#include <map>
#include <mutex>

namespace plinkary {

class AssetBundle;

/// A sound file of a bundle, not yet read or opened. Both are dear and most clips never play in a session, so they
/// wait until the clip is first used. It reads from a copy of the bundle, which the bundle's later unloading or
/// replacing leaves as it was.
class PendingAudioClip {
public:
    PendingAudioClip(std::string name, std::shared_ptr<const AssetBundle> bundle)
        : _name(std::move(name)), _bundle(std::move(bundle)) {}

    /// The same clip at every call; null, and logged once, when the file is damaged or not a playable sound.
    AudioClipPtr Open();
    /// Reads and checks the clip on a worker, from a bundle of its own over the same bytes, so that its first use
    /// costs no frame that work: a long clip took a round's first frame 4 ms. Until the worker is done, `Open` does
    /// the work itself.
    void OpenAside();
    /// Whether `Open` has the clip at hand: opened already, or read aside.
    bool IsReady() const;

private:
    struct Aside {
        std::mutex mutex;
        bool done = false;
        AudioClipPtr clip;
        std::string error;
    };

    /// Null, with the reason in `error`, when the clip cannot be read or played.
    static AudioClipPtr Read(const std::string& name, const AssetBundle& bundle, std::string& error);

    std::string _name;
    std::shared_ptr<const AssetBundle> _bundle;
    AudioClipPtr _clip;
    bool _opened = false;
    std::shared_ptr<Aside> _aside;
};

/// Holds a clip that may not be opened yet. Most of the clips that the game knows never play in a session.
class AudioClipSlot {
public:
    /// Opens the clip at the first call. Null when it is missing or damaged.
    const AudioClipPtr& Get() const;
    void Set(AudioClipPtr clip);
    void SetPending(std::shared_ptr<PendingAudioClip> clip);
    /// `PendingAudioClip::OpenAside`, for a clip not opened yet.
    void OpenAside() const;
    /// Whether `Get` costs no reading.
    bool IsReady() const;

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
    /// Null when the bundle has no such file. The bundle may be unloaded or replaced before the clip is read, so it is
    /// read from a copy of the bundle.
    std::shared_ptr<PendingAudioClip> GetPendingAudioClip(const std::string& audioName);

private:
    std::shared_ptr<AssetBundle> _assetBundle;
    std::shared_ptr<const AssetBundle> _kept;
    std::map<std::string, std::shared_ptr<PendingAudioClip>> _loadedClips;
};

} // namespace plinkary

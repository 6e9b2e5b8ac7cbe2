#pragma once

#include "engine/audio/AudioClip.h"

#include <map>

namespace plinkary {

class AssetBundle;

/// Serves the clips of an asset bundle by name.
class AudioAssetBundle {
public:
    /// Throws `std::invalid_argument` without a bundle.
    explicit AudioAssetBundle(std::shared_ptr<AssetBundle> assetBundle);

    /// Null when the bundle has no playable sound of that name.
    AudioClipPtr GetAudioClip(const std::string& audioName);

private:
    std::shared_ptr<AssetBundle> _assetBundle;
    std::map<std::string, AudioClipPtr> _loadedClips;
};

} // namespace plinkary

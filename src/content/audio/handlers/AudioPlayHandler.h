#pragma once

#include "content/audio/AudioClipInfo.h"
#include "core/Param.h"

namespace plinkary {

class AudioManager;
struct IAudioPlayable;

/// Turns the start or stop of a configuration entry into calls of the audio manager. Handlers keep no state.
struct AudioPlayHandler {
    virtual ~AudioPlayHandler() = default;

    virtual void HandlePlay(const IAudioPlayable& /*playable*/, AudioManager& /*audio*/, const Param& /*data*/) const {}
    virtual void HandleStop(const IAudioPlayable& /*playable*/, AudioManager& /*audio*/, const Param& /*data*/) const {}
    /// The clips that the handler holds itself, beside the entry's.
    virtual AudioClipInfos OwnClipInfos() const { return {}; }

    static void RegisterSubtypes();
    PV_RECORD(AudioPlayHandler, ())
};

} // namespace plinkary

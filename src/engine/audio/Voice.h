#pragma once

#include "foundation/time/Seconds.h"

namespace plinkary {

struct VoiceSettings {
    float volume = 1; ///< 0 to 1.
    float pitch = 1;  ///< Also the speed: 2 plays an octave higher in half the time.
    float pan = 0;    ///< -1 is left, 1 is right.
    bool loop = false;
};

/// One playing of one clip, from its start until it runs out or the voice is destroyed.
class Voice {
public:
    virtual ~Voice() = default;

    virtual void Apply(const VoiceSettings& settings) = 0;
    virtual void SetPaused(bool paused) = 0;
    virtual bool HasFinished() const = 0;

    /// Tells a voice that has no clock of its own how long the frame took.
    virtual void Advance(Seconds /*elapsed*/) {}
};

} // namespace plinkary

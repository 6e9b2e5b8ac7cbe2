#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/Voice.h"
#include "foundation/Owner.h"

#include <memory>
#include <vector>

namespace plinkary {

class Mixer;

/// Where sound goes. It is silent until opened; sources then keep time by the frame clock.
class AudioOutput : public Owner {
public:
    static AudioOutput& Get();

    AudioOutput();

    /// Stays silent when the machine has no sound device.
    void OpenSpeakers();

    /// For tests: sound is mixed, and clips move on, only through `Render`.
    void OpenLoopback();
    /// The next stretch of sound from the loopback, left and right interleaved.
    std::vector<float> Render(Seconds length);

    std::unique_ptr<Voice> Play(const AudioClipPtr& clip, const VoiceSettings& settings);

private:
    std::shared_ptr<Mixer> _mixer;
};

} // namespace plinkary

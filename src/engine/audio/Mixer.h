#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/Voice.h"

#include <AL/alc.h>

#include <memory>
#include <vector>

namespace plinkary {

/// An OpenAL device with its context. Voices keep their mixer alive.
class Mixer : public std::enable_shared_from_this<Mixer> {
public:
    static constexpr int loopbackRate = 44'100;

    /// Null when the machine has no sound device.
    static std::shared_ptr<Mixer> OpenSpeakers();
    /// A mixer that makes sound only when `Render` asks for it.
    static std::shared_ptr<Mixer> OpenLoopback();

    Mixer(ALCdevice* device, ALCcontext* context);
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer();

    /// Null when every channel is taken.
    std::unique_ptr<Voice> Play(const AudioClipPtr& clip, const VoiceSettings& settings);
    void SetSuspended(bool suspended);

    /// The next frames of a loopback mixer, left and right interleaved.
    std::vector<float> Render(int frames);

private:
    ALCdevice* _device;
    ALCcontext* _context;
};

} // namespace plinkary

/*
 * Plays clips through OpenAL, to the speakers or to a loopback device that mixes only when asked.
 * `Open` pairs a device with a context, and the mixer owns both and makes the context current; the
 * voices' calls name no context and act on the current one. Each voice owns its source and buffer
 * and shares the mixer, so the device closes only after the last voice has gone.
 */
#include "engine/audio/Mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alext.h>

#include <dlfcn.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace plinkary {
namespace {

class MixerVoice final : public Voice {
public:
    MixerVoice(std::shared_ptr<Mixer> mixer, ALuint source, const AudioClip& clip)
        : _mixer(std::move(mixer)), _source(source) {
        // Decodes the clip if nobody has heard it yet. OpenAL copies the samples into the buffer,
        // so the voice need not keep the clip.
        const auto samples = clip.Samples();
        alGenBuffers(1, &_buffer);
        alBufferData(_buffer, clip.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                     static_cast<ALsizei>(samples.size_bytes()), clip.SampleRate());
        alSourcei(_source, AL_BUFFER, static_cast<ALint>(_buffer));
        // Positions count from the listener, so the one set in `Pan` is simply a direction.
        alSourcei(_source, AL_SOURCE_RELATIVE, AL_TRUE);
    }

    ~MixerVoice() override {
        // The source goes first, as OpenAL refuses to delete a buffer that a source still uses.
        // `_mixer` is released after this body, so the context outlives both calls.
        alDeleteSources(1, &_source);
        alDeleteBuffers(1, &_buffer);
    }

    void Apply(const VoiceSettings& settings) override {
        alSourcef(_source, AL_GAIN, settings.volume);
        alSourcef(_source, AL_PITCH, settings.pitch);
        alSourcei(_source, AL_LOOPING, settings.loop ? AL_TRUE : AL_FALSE);
        Pan(settings.pan);
    }

    void SetPaused(bool paused) override {
        // Only a paused source is played again: on a playing or finished one, `alSourcePlay` would
        // start the clip over.
        if (paused) {
            alSourcePause(_source);
        } else if (State() == AL_PAUSED) {
            alSourcePlay(_source);
        }
    }

    // A source that has not started yet is in its initial state, not a stopped one, so it does not
    // count as finished.
    bool HasFinished() const override { return State() == AL_STOPPED; }

private:
    ALint State() const {
        ALint state = AL_STOPPED;
        alGetSourcei(_source, AL_SOURCE_STATE, &state);
        return state;
    }

    // A mono clip moves along an arc between the speakers; a stereo clip turns both its channels that way.
    void Pan(float pan) {
        constexpr float speakerAngle = std::numbers::pi_v<float> / 6;
        const float angle = pan * speakerAngle;
        // A pan of 1 gives 30 degrees: half a unit to the right and about 0.87 ahead, which is
        // negative z.
        alSource3f(_source, AL_POSITION, std::sin(angle), 0, -std::cos(angle));
        // Angles grow to the left. At pan 0 the channels stand at 30 and -30 degrees; at 0.5 the
        // left one has moved to 0 while the right one stays at -30; at 1 both are at -30.
        const std::array channels{std::min(speakerAngle - 2 * angle, speakerAngle),
                                  std::max(-speakerAngle - 2 * angle, -speakerAngle)};
        alSourcefv(_source, AL_STEREO_ANGLES, channels.data());
    }

    std::shared_ptr<Mixer> _mixer;
    ALuint _source;
    ALuint _buffer = 0;
};

// Without a sound card the sound libraries each write their own failures to standard error before the game's one line
// says that it will be silent. The sound library reads its log level on first use; the card library it loads by name
// keeps one error handler for the process, so setting it on our handle quiets the library's later loads too.
void IgnoreCardError(const char*, int, const char*, int, const char*, ...) {}

void QuietSoundLibraries() {
    // The last argument keeps a level that the environment already sets.
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    using ErrorHandler = decltype(&IgnoreCardError);
    // The handle is never closed, so the library stays loaded with this handler. Where the library
    // or the function is missing, nothing happens.
    if (void* cards = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL)) {
        if (auto* setHandler = reinterpret_cast<int (*)(ErrorHandler)>(dlsym(cards, "snd_lib_error_set_handler"))) {
            setHandler(&IgnoreCardError);
        }
    }
}

std::shared_ptr<Mixer> Open(ALCdevice* device, const ALCint* attributes) {
    if (!device) {
        return nullptr;
    }
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context) {
        // No mixer exists yet to own the device, so it is closed here.
        alcCloseDevice(device);
        return nullptr;
    }
    return std::make_shared<Mixer>(device, context);
}

} // namespace

std::shared_ptr<Mixer> Mixer::OpenSpeakers() {
    QuietSoundLibraries();
    return Open(alcOpenDevice(nullptr), nullptr);
}

std::shared_ptr<Mixer> Mixer::OpenLoopback() {
    // Pairs of a key and a value, ended by a 0. `Render` relies on the stereo and float choices.
    constexpr std::array<ALCint, 7> format{ALC_FORMAT_CHANNELS_SOFT,
                                           ALC_STEREO_SOFT,
                                           ALC_FORMAT_TYPE_SOFT,
                                           ALC_FLOAT_SOFT,
                                           ALC_FREQUENCY,
                                           loopbackRate,
                                           0};
    return Open(alcLoopbackOpenDeviceSOFT(nullptr), format.data());
}

Mixer::Mixer(ALCdevice* device, ALCcontext* context) : _device(device), _context(context) {
    alcMakeContextCurrent(_context);
}

Mixer::~Mixer() {
    // When `AudioOutput` opens another mixer, the new context is current before the old mixer
    // goes, and must stay so.
    if (alcGetCurrentContext() == _context) {
        alcMakeContextCurrent(nullptr);
    }
    alcDestroyContext(_context);
    alcCloseDevice(_device);
}

std::unique_ptr<Voice> Mixer::Play(const AudioClipPtr& clip, const VoiceSettings& settings) {
    ALuint source = 0;
    alGenSources(1, &source);
    // No source could be had; the null makes `AudioOutput` fall back to a silent voice.
    if (source == 0) {
        return nullptr;
    }
    auto voice = std::make_unique<MixerVoice>(shared_from_this(), source, *clip);
    // Set before the start, so that not even the first moment sounds at the wrong volume or pitch.
    voice->Apply(settings);
    alSourcePlay(source);
    return voice;
}

// Halts the device rather than its sources, so a voice that was paused on its own is still paused
// afterwards.
void Mixer::SetSuspended(bool suspended) {
    if (suspended) {
        alcDevicePauseSOFT(_device);
    } else {
        alcDeviceResumeSOFT(_device);
    }
}

std::vector<float> Mixer::Render(int frames) {
    // Two values a frame, left and right: 480 frames make 960 floats.
    std::vector<float> samples(static_cast<std::size_t>(frames) * 2);
    alcRenderSamplesSOFT(_device, samples.data(), frames);
    return samples;
}

} // namespace plinkary

/*
 * Hands out a voice for each clip: the mixer's when one is open and can give a source, otherwise a
 * silent one that keeps time. Callers thus get a voice in either case and need not know whether
 * there is sound. An engine pause suspends the mixer as a whole, while silent voices stand still
 * because no frame advances them.
 */
#include "engine/audio/AudioOutput.h"

#include "engine/Engine.h"
#include "engine/audio/Mixer.h"

namespace plinkary {
namespace {

/// Makes no sound, but takes as long as the clip would.
class SilentVoice final : public Voice {
public:
    SilentVoice(Seconds length, const VoiceSettings& settings) : _length(length), _settings(settings) {}

    void Apply(const VoiceSettings& settings) override { _settings = settings; }
    void SetPaused(bool paused) override { _paused = paused; }
    bool HasFinished() const override { return _position >= _length; }

    void Advance(Seconds elapsed) override {
        if (_paused) {
            return;
        }
        // At pitch 2 a clip of 3 s is over after 1.5 s; at pitch 0 it never ends.
        _position += elapsed * _settings.pitch;
        if (_settings.loop) {
            // A loop of 3 s that reaches 3.2 s goes on from 0.2 s, so it never counts as finished.
            // `AudioClip` refuses empty sounds, so the divisor is above zero.
            _position = Seconds(std::fmod(_position.count(), _length.count()));
        }
    }

private:
    Seconds _length;
    Seconds _position{};
    VoiceSettings _settings;
    bool _paused = false;
};

} // namespace

AudioOutput& AudioOutput::Get() {
    return ProcessWide<AudioOutput>();
}

AudioOutput::AudioOutput() {
    Engine::Get().onPause.Connect(this, [this](bool paused) {
        if (_mixer) {
            _mixer->SetSuspended(paused);
        }
    });
}

void AudioOutput::OpenSpeakers() {
    _mixer = Mixer::OpenSpeakers();
    if (!_mixer) {
        Log::Info("No sound device: the game will be silent");
    }
}

void AudioOutput::OpenLoopback() {
    _mixer = Mixer::OpenLoopback();
}

std::vector<float> AudioOutput::Render(Seconds length) {
    return _mixer ? _mixer->Render(static_cast<int>(length.count() * Mixer::loopbackRate)) : std::vector<float>();
}

std::unique_ptr<Voice> AudioOutput::Play(const AudioClipPtr& clip, const VoiceSettings& settings) {
    if (auto voice = _mixer ? _mixer->Play(clip, settings) : nullptr) {
        return voice;
    }
    return std::make_unique<SilentVoice>(clip->Length(), settings);
}

} // namespace plinkary

/*
 * Holds the voices of the clip and of the one-shots in one list, where dropping a voice is what
 * silences it. At each frame's start `Update` moves the voices on and then drops those that have
 * finished, so a sound that ends within a frame still counts as playing until the next one.
 */
#include "engine/audio/AudioSource.h"

#include "engine/Engine.h"
#include "engine/audio/AudioOutput.h"

namespace plinkary {

AudioSource::AudioSource() {
    Engine::Get().onFrameStart.Connect(this, &AudioSource::Update);
}

void AudioSource::SetClip(AudioClipPtr clip) {
    StopClip();
    _clip = std::move(clip);
}

void AudioSource::Play() {
    StopClip();
    Begin(_clip, false);
}

void AudioSource::PlayOneShot(const AudioClipPtr& clip) {
    Begin(clip, true);
}

void AudioSource::Stop() {
    _playing.clear();
}

void AudioSource::SetLoop(bool loop) {
    _settings.loop = loop;
    ApplySettings();
}

void AudioSource::SetVolume(float volume) {
    _settings.volume = std::clamp(volume, 0.0f, 1.0f);
    ApplySettings();
}

void AudioSource::SetPitch(float pitch) {
    _settings.pitch = std::max(pitch, 0.0f);
    ApplySettings();
}

void AudioSource::SetPan(float pan) {
    _settings.pan = std::clamp(pan, -1.0f, 1.0f);
    ApplySettings();
}

void AudioSource::Begin(const AudioClipPtr& clip, bool oneShot) {
    if (clip) {
        // One flag covers the whole source, so a one-shot played on a paused source also resumes
        // the clip and the other one-shots.
        SetPaused(false);
        _playing.push_back({AudioOutput::Get().Play(clip, SettingsFor(oneShot)), oneShot});
    }
}

void AudioSource::StopClip() {
    std::erase_if(_playing, [](const Playing& playing) { return !playing.oneShot; });
}

void AudioSource::SetPaused(bool paused) {
    _paused = paused;
    for (const Playing& playing : _playing) {
        playing.voice->SetPaused(paused);
    }
}

void AudioSource::ApplySettings() {
    for (const Playing& playing : _playing) {
        playing.voice->Apply(SettingsFor(playing.oneShot));
    }
}

VoiceSettings AudioSource::SettingsFor(bool oneShot) const {
    VoiceSettings settings = _settings;
    // A one-shot that looped would stay in the list until `Stop`, and `HasFinished` would not come
    // true.
    settings.loop = settings.loop && !oneShot;
    return settings;
}

void AudioSource::Update() {
    for (const Playing& playing : _playing) {
        // Silent voices move on only here; without this they would never finish.
        playing.voice->Advance(Time::UnscaledDeltaTime());
    }
    std::erase_if(_playing, [](const Playing& playing) { return playing.voice->HasFinished(); });
}

} // namespace plinkary

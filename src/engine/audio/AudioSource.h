#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/Voice.h"
#include "foundation/Owner.h"

#include <memory>
#include <vector>

namespace plinkary {

/// Plays one clip at a time, and any number of one-shots over it. Its sound ends with it and ignores the time scale.
class AudioSource : public Owner {
public:
    AudioSource();
    AudioSource(const AudioSource&) = delete;

    const AudioClipPtr& Clip() const { return _clip; }
    /// Ends the playing of the previous clip.
    void SetClip(AudioClipPtr clip);

    /// Plays the clip from its start. Nothing happens without a clip.
    void Play();
    /// Plays `clip` once, with this source's volume, pitch and pan.
    void PlayOneShot(const AudioClipPtr& clip);
    void Stop();
    void Pause() { SetPaused(true); }
    void UnPause() { SetPaused(false); }

    /// Sounding now: false while paused. To wait for the end of a clip, use `HasFinished`.
    bool IsPlaying() const { return !_paused && !HasFinished(); }
    bool IsPaused() const { return _paused && !HasFinished(); }
    /// Nothing is left to play. A paused source has not finished.
    bool HasFinished() const { return _playing.empty(); }

    bool Loop() const { return _settings.loop; }
    void SetLoop(bool loop);
    float Volume() const { return _settings.volume; }
    void SetVolume(float volume);
    float Pitch() const { return _settings.pitch; }
    void SetPitch(float pitch);
    float Pan() const { return _settings.pan; }
    void SetPan(float pan);

private:
    struct Playing {
        std::unique_ptr<Voice> voice;
        bool oneShot;
    };

    void Begin(const AudioClipPtr& clip, bool oneShot);
    void StopClip();
    void SetPaused(bool paused);
    void ApplySettings();
    VoiceSettings SettingsFor(bool oneShot) const;
    void Update();

    AudioClipPtr _clip;
    VoiceSettings _settings;
    std::vector<Playing> _playing;
    bool _paused = false;
};

} // namespace plinkary

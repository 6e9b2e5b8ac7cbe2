#pragma once

#include "content/audio/AudioAssetBundle.h"
#include "content/audio/AudioClipInfo.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"

#include <deque>
#include <optional>

namespace plinkary {

/// Plays clips on two music channels and a pool of effect sources. It knows nothing of events: game code raises those,
/// and the `AudioController` calls this.
class AudioManager final : public Component {
public:
    void UpdateAudioState(bool musicEnabled, bool soundEnabled);
    void SetMusicEnable(bool enable);
    bool IsMusicEnable() const { return _musicEnable; }
    /// Effects that are playing go on.
    void SetSoundEnable(bool enable) { _soundEnable = enable; }
    bool IsSoundEnable() const { return _soundEnable; }

    /// For the length of a full-screen ad.
    void OnAppPaused();
    void OnAppResumed();
    void PauseAllMusic();
    void UnPauseAllMusic();
    void ClearAll();

    /// Throws for `SoundEffect`, which is no channel.
    AudioSource& MusicSource(AudioClipType channel);
    /// With music off, the clip waits until it is switched on.
    void PlayMusic(AudioClipType channel, AudioClipPtr clip, bool loop);
    /// Plays each clip once, in a shuffled order.
    void PlayMusic(AudioClipType channel, std::vector<AudioClipPtr> clips);
    void StopMusic(AudioClipType channel);
    /// Null unless the channel is playing.
    AudioClipPtr GetCurrentMusicClip(AudioClipType channel);
    void SetMusicVolume(float volume);
    float GetMusicVolume() const { return _ambient.Volume(); }
    void SetCurrentBGMPitch(float pitch) { _musicBackground.SetPitch(pitch); }

    // A source's first fade-out remembers its volume. A new fade replaces the running one, whose `finish` never runs.

    /// From the remembered volume to `fade` times that.
    void FadeOut(AudioClipType channel, float fade, Seconds time, Callback<> finish = {});
    void FadeOut(AudioSource& source, float fade, Seconds time, Callback<> finish = {});
    void FadeOut(const AudioClipInfoPtr& info);
    /// From the present volume to the remembered one.
    void FadeIn(AudioClipType channel, Seconds time, Callback<> finish = {});
    void FadeIn(AudioSource& source, Seconds time, Callback<> finish = {});
    void TestFadeIn();
    void TestFadeOut();

    // With sound off these do nothing, and `finish` does not run.

    /// `finish` runs when the last repeat has ended, or at `StopEffect`.
    void PlaySound(const AudioClipInfoPtr& info, Callback<> finish = {});
    void PlaySound(AudioClipPtr clip, float pitch, float volume, Callback<> finish = {});
    void PlaySound(AudioClipPtr clip, Callback<> finish = {}) { PlaySound(std::move(clip), 1, 1, std::move(finish)); }
    /// Ends the latest play of `info`, if that is still waiting or sounding.
    void StopEffect(const AudioClipInfoPtr& info);

    /// The source that was released last, or a new one.
    AudioSource& GetAudioSource();
    void ReleaseAudioSource(AudioSource& source);

    void SetAudioAssetBundle(std::shared_ptr<AssetBundle> bundle) { _audioAssetBundle.emplace(std::move(bundle)); }
    void PlayBackgroundMusic(const std::string& clipName, bool loop);
    void PlaySoundEffect(const std::string& clipName);
    /// Pitches the clip so that it lasts `duration`.
    void PlaySoundEffect(const std::string& clipName, Seconds duration);

private:
    struct Effect {
        AudioSource* source;
        AudioClipInfoPtr info;
        Callback<> finish;
        RoutineHandle routine;
    };

    std::array<AudioSource*, 2> MusicSources() { return {&_musicBackground, &_ambient}; }
    Routine PlayList(AudioSource* source, std::vector<AudioClipPtr> clips);
    void StartFade(AudioSource& source, float from, float to, Seconds time, Callback<> finish);
    Routine Fade(AudioSource* source, float from, float to, Seconds time, Callback<> finish);
    Routine PlayEffect(AudioSource* source, AudioClipInfoPtr info);
    Effect* FindLatestEffect(const AudioClipInfoPtr& info);
    void EndEffect(AudioSource* source);
    AudioClipPtr FindClip(const std::string& clipName);

    bool _musicEnable = true;
    bool _soundEnable = true;

    AudioSource _musicBackground;
    AudioSource _ambient;
    std::map<AudioSource*, RoutineHandle> _musicPlayList;
    std::vector<AudioSource*> _pausedMusicSources;

    std::map<AudioSource*, float> _cachingFadeVolume;
    std::map<AudioSource*, RoutineHandle> _fadeCoroutine;

    std::deque<AudioSource> _effectSources;
    std::vector<AudioSource*> _poolSources;
    /// In order of start.
    std::vector<Effect> _effects;

    std::optional<AudioAssetBundle> _audioAssetBundle;
};

} // namespace plinkary

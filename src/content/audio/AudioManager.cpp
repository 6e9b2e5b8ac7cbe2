/*
 * Plays music on two fixed sources and effects on pooled ones, with coroutines that wait for clips
 * to end and that move volumes. An effect goes from `PlaySound` through `PlayEffect` to
 * `EndEffect`, which returns its source to the pool. Playlists, fades and remembered volumes are
 * kept in maps keyed by the source's address, so a source must not move while it is in use. A
 * source has at most one playlist and one fade, and starting another stops the one before.
 */
#include "content/audio/AudioManager.h"

#include "foundation/Random.h"

#include <cmath>
#include <ranges>

namespace plinkary {

void AudioManager::UpdateAudioState(bool musicEnabled, bool soundEnabled) {
    SetMusicEnable(musicEnabled);
    SetSoundEnable(soundEnabled);
}

void AudioManager::SetMusicEnable(bool enable) {
    _musicEnable = enable;
    if (!enable) {
        StopMusic(AudioClipType::Ambient);
        StopMusic(AudioClipType::MusicBackground);
        return;
    }
    // Starts what `PlayMusic` put on the sources while music was off. A channel that is already
    // playing is left alone, so switching on twice does not restart it. A playlist that
    // `StopMusic` ended is not taken up again.
    for (AudioSource* source : MusicSources()) {
        if (!source->IsPlaying()) {
            source->Play();
        }
    }
}

void AudioManager::OnAppPaused() {
    std::ranges::for_each(MusicSources(), &AudioSource::Pause);
    std::ranges::for_each(_effects, &AudioSource::Pause, &Effect::source);
}

void AudioManager::OnAppResumed() {
    std::ranges::for_each(MusicSources(), &AudioSource::UnPause);
    std::ranges::for_each(_effects, &AudioSource::UnPause, &Effect::source);
}

void AudioManager::PauseAllMusic() {
    _pausedMusicSources.clear();
    for (AudioSource* source : MusicSources()) {
        // Only sources that were playing are noted, so `UnPauseAllMusic` leaves a channel alone
        // that was silent before.
        if (source->IsPlaying()) {
            source->Pause();
            _pausedMusicSources.push_back(source);
        }
    }
}

void AudioManager::UnPauseAllMusic() {
    std::ranges::for_each(_pausedMusicSources, &AudioSource::UnPause);
    _pausedMusicSources.clear();
}

void AudioManager::ClearAll() {
    // From here until the next `SetAudioAssetBundle`, `FindClip` returns null and the calls that
    // take a clip name do nothing.
    _audioAssetBundle.reset();
    StopMusic(AudioClipType::Ambient);
    StopMusic(AudioClipType::MusicBackground);
    std::ranges::for_each(_effects, &AudioSource::Stop, &Effect::source);
}

AudioSource& AudioManager::MusicSource(AudioClipType channel) {
    switch (channel) {
    case AudioClipType::Ambient:
        return _ambient;
    case AudioClipType::MusicBackground:
        return _musicBackground;
    default:
        throw std::invalid_argument("Music needs the type Ambient or MusicBackground");
    }
}

void AudioManager::PlayMusic(AudioClipType channel, AudioClipPtr clip, bool loop) {
    AudioSource& source = MusicSource(channel);
    source.SetLoop(loop);
    source.SetClip(std::move(clip));
    if (_musicEnable) {
        // A playlist left running would put its next clip on the source in place of this one.
        _musicPlayList[&source].Stop();
        source.Play();
    }
}

void AudioManager::PlayMusic(AudioClipType channel, std::vector<AudioClipPtr> clips) {
    AudioSource& source = MusicSource(channel);
    Random::Shuffle(clips);
    // The old list has to stop before the new one starts, or two coroutines would drive the same
    // source.
    _musicPlayList[&source].Stop();
    _musicPlayList[&source] = StartCoroutine(PlayList(&source, std::move(clips)));
}

// The clips are taken by value because the coroutine outlives the call that started it. With music
// off the loop runs through without waiting, so a list started then is dropped, whereas a single
// clip is kept for later.
Routine AudioManager::PlayList(AudioSource* source, std::vector<AudioClipPtr> clips) {
    for (const AudioClipPtr& clip : clips) {
        if (_musicEnable) {
            source->SetClip(clip);
            source->Play();
            co_await WaitUntil([source] { return source->HasFinished(); });
        }
    }
}

void AudioManager::StopMusic(AudioClipType channel) {
    AudioSource& source = MusicSource(channel);
    // The list goes first: left running, it could start its next clip on the source that was just
    // silenced. A running fade is not touched.
    _musicPlayList[&source].Stop();
    source.Stop();
}

AudioClipPtr AudioManager::GetCurrentMusicClip(AudioClipType channel) {
    const AudioSource& source = MusicSource(channel);
    return source.IsPlaying() ? source.Clip() : nullptr;
}

void AudioManager::SetMusicVolume(float volume) {
    for (AudioSource* source : MusicSources()) {
        source->SetVolume(volume);
    }
}

void AudioManager::FadeOut(AudioClipType channel, float fade, Seconds time, Callback<> finish) {
    FadeOut(MusicSource(channel), fade, time, std::move(finish));
}

void AudioManager::FadeOut(AudioSource& source, float fade, Seconds time, Callback<> finish) {
    // `try_emplace` keeps a volume that is already there. With 0.8 remembered, a fade of 0.25 ends
    // at 0.2, and a following fade of 0.5 goes from 0.8 to 0.4, not from 0.2 to 0.1.
    const float remembered = _cachingFadeVolume.try_emplace(&source, source.Volume()).first->second;
    StartFade(source, remembered, remembered * fade, time, std::move(finish));
}

// Only the latest play of `info` is faded. It is not ended: it runs on in silence, and its source
// is released when the clip has finished.
void AudioManager::FadeOut(const AudioClipInfoPtr& info) {
    if (const Effect* effect = FindLatestEffect(info)) {
        FadeOut(*effect->source, 0, info->endFadeTime);
    }
}

void AudioManager::FadeIn(AudioClipType channel, Seconds time, Callback<> finish) {
    FadeIn(MusicSource(channel), time, std::move(finish));
}

void AudioManager::FadeIn(AudioSource& source, Seconds time, Callback<> finish) {
    const auto remembered = _cachingFadeVolume.find(&source);
    // With 0.8 remembered and the source now at 0.2, the volume rises from 0.2 to 0.8. A source
    // that was never faded out has nothing remembered, so its volume stays as it is and only
    // `finish` is of use.
    const float target = remembered == _cachingFadeVolume.end() ? source.Volume() : remembered->second;
    StartFade(source, source.Volume(), target, time, std::move(finish));
}

void AudioManager::TestFadeIn() {
    FadeIn(AudioClipType::MusicBackground, 0.2s);
}

void AudioManager::TestFadeOut() {
    FadeOut(AudioClipType::MusicBackground, 0.1f, 0.2s);
}

void AudioManager::StartFade(AudioSource& source, float from, float to, Seconds time, Callback<> finish) {
    _fadeCoroutine[&source].Stop();
    // Without a duration `finish` runs inside this call, so a caller must be ready for it before
    // `FadeOut` or `FadeIn` returns.
    if (time <= 0s) {
        finish();
        return;
    }
    _fadeCoroutine[&source] = StartCoroutine(Fade(&source, from, to, time, std::move(finish)));
}

Routine AudioManager::Fade(AudioSource* source, float from, float to, Seconds time, Callback<> finish) {
    for (Seconds elapsed{}; elapsed < time;) {
        co_await NextFrame();
        // Unscaled time keeps fades going when game time is slowed or stopped. The ratio is capped
        // at 1: with 0.2s to fade and frames of 0.15s it is 0.75, then 1 rather than 1.5, so the
        // fade ends exactly at `to`.
        elapsed += Time::UnscaledDeltaTime();
        source->SetVolume(std::lerp(from, to, std::min(static_cast<float>(elapsed / time), 1.0f)));
    }
    // First, because `finish` may start the next fade.
    _fadeCoroutine.erase(source);
    finish();
}

void AudioManager::PlaySound(const AudioClipInfoPtr& info, Callback<> finish) {
    if (!_soundEnable || !info) {
        return;
    }
    AudioSource& source = GetAudioSource();
    // The entry must be in place before the coroutine starts, since that may run to its end within
    // `StartCoroutine`, and `EndEffect` looks the entry up.
    _effects.push_back({&source, info, std::move(finish), {}});
    const RoutineHandle routine = StartCoroutine(PlayEffect(&source, info));
    // An effect without a clip has ended by now.
    if (routine.IsRunning()) {
        _effects.back().routine = routine;
    }
}

void AudioManager::PlaySound(AudioClipPtr clip, float pitch, float volume, Callback<> finish) {
    // The new info is known to nobody else, and `StopEffect` matches by pointer, so a sound played
    // this way cannot be stopped through it.
    const auto info = std::make_shared<AudioClipInfo>();
    info->clip.Set(std::move(clip));
    info->pitch = pitch;
    info->volume = volume;
    PlaySound(info, std::move(finish));
}

Routine AudioManager::PlayEffect(AudioSource* source, AudioClipInfoPtr info) {
    // A clip's first play reads and opens it on a worker, and starts a frame later, rather than taking the frame that
    // asked for it several milliseconds.
    if (!info->clip.IsReady()) {
        info->clip.OpenAside();
        co_await WaitUntil([&clip = info->clip] { return clip.IsReady(); });
    }
    // A pooled source may still carry the settings of its last effect, so all of them are set
    // anew.
    source->SetClip(info->clip.Get());
    source->SetVolume(info->volume);
    source->SetPitch(info->pitch);
    source->SetPan(info->pan);

    // A loop is finite: `loopTime` 3 gives three plays, and 0 still gives one. With a `delay` of
    // 1s and a `delayPerLoop` of 0.5s, the three plays are preceded by 1s, 0.5s and 0.5s.
    const int plays = info->isLoop ? std::max(info->loopTime, 1) : 1;
    for (int play = 0; play < plays; ++play) {
        if (const Seconds delay = play == 0 ? info->delay : info->delayPerLoop; delay > 0s) {
            co_await WaitForSeconds(delay);
        }
        source->Play();
        co_await WaitUntil([source] { return source->HasFinished(); });
    }
    EndEffect(source);
}

void AudioManager::StopEffect(const AudioClipInfoPtr& info) {
    if (const Effect* effect = FindLatestEffect(info)) {
        // The routine is stopped before the source goes back to the pool, or it would wake later
        // and act on a source that may belong to another effect.
        effect->routine.Stop();
        EndEffect(effect->source);
    }
}

// Searches from the back, as the latest start is last. The pointer is into a vector and is good
// only until an effect is added or removed.
AudioManager::Effect* AudioManager::FindLatestEffect(const AudioClipInfoPtr& info) {
    const auto latest = std::ranges::find(_effects.rbegin(), _effects.rend(), info, &Effect::info);
    return latest == _effects.rend() ? nullptr : &*latest;
}

// The source must belong to an entry, as the result of the search is not tested. `finish` is
// copied out and runs last because it may play another sound, which changes `_effects` and may
// take this very source.
void AudioManager::EndEffect(AudioSource* source) {
    const auto effect = std::ranges::find(_effects, source, &Effect::source);
    const Callback<> finish = effect->finish;
    _effects.erase(effect);
    ReleaseAudioSource(*source);
    finish();
}

AudioSource& AudioManager::GetAudioSource() {
    if (_poolSources.empty()) {
        // A deque keeps its elements in place when it grows at the end, so the pointers held
        // elsewhere remain valid.
        return _effectSources.emplace_back();
    }
    AudioSource& source = *_poolSources.back();
    _poolSources.pop_back();
    return source;
}

// The fade and the remembered volume are dropped so that they do not carry over to the next effect
// on this source. Release a source only once, or two effects would share it.
void AudioManager::ReleaseAudioSource(AudioSource& source) {
    source.Stop();
    _fadeCoroutine[&source].Stop();
    _cachingFadeVolume.erase(&source);
    _poolSources.push_back(&source);
}

AudioClipPtr AudioManager::FindClip(const std::string& clipName) {
    return _audioAssetBundle ? _audioAssetBundle->GetAudioClip(clipName) : nullptr;
}

void AudioManager::PlayBackgroundMusic(const std::string& clipName, bool loop) {
    if (const AudioClipPtr clip = FindClip(clipName)) {
        PlayMusic(AudioClipType::MusicBackground, clip, loop);
    }
}

void AudioManager::PlaySoundEffect(const std::string& clipName) {
    if (const AudioClipPtr clip = FindClip(clipName)) {
        PlaySound(clip);
    }
}

void AudioManager::PlaySoundEffect(const std::string& clipName, Seconds duration) {
    if (const AudioClipPtr clip = FindClip(clipName); clip && duration > 0s) {
        // A clip of 3s asked to last 2s gets the pitch 1.5. The test above keeps a zero duration
        // out of the division.
        PlaySound(clip, static_cast<float>(clip->Length() / duration), 1);
    }
}

} // namespace plinkary

/*
 * Turns a play or stop request for an audio entry into calls on the shared AudioManager. A handler
 * picks clips from the entry, or from its own table keyed by the payload, and hands them to
 * PlaySound; stopping goes through the same clip pointers. The handlers keep no playback state, so
 * a stop covers whatever they could have started, not what is known to be playing. Two paths also
 * fade music, and they rely on callbacks from the manager to bring it back.
 */
#include "content/audio/handlers/SoundHandlers.h"

#include "content/audio/AudioConfiguration.h"
#include "content/audio/AudioManager.h"
#include "content/audio/UiSoundTrackerData.h"
#include "foundation/Random.h"

namespace plinkary {
namespace {

constexpr char DEFAULT_DATA[] = "Default";

// Null stands for an empty list, which is caught here before ChooseRandomly is asked to pick from
// nothing.
AudioClipInfoPtr ChooseClip(const AudioClipInfos& infos) {
    return infos.empty() ? nullptr : ChooseRandomly(infos);
}

void StopEffects(AudioManager& audio, const AudioClipInfos& infos) {
    for (const AudioClipInfoPtr& info : infos) {
        audio.StopEffect(info);
    }
}

AudioClipInfoPtr LongestOf(const AudioClipInfos& infos) {
    AudioClipInfoPtr longest;
    Seconds latestEnd{};
    for (const AudioClipInfoPtr& info : infos) {
        if (const Seconds end = info->delay + (info->clip.Get() ? info->clip.Get()->Length() : Seconds());
            end > latestEnd) {
            latestEnd = end;
            longest = info;
        }
    }
    return longest;
}

/// The music comes back when the longest clip ends. Which one that is takes the clips' lengths, so it is asked only as
/// each ends, when they are open: asked as they start, it opened them in that frame rather than on a worker.
void PlayOverDuckedMusic(AudioManager& audio, const SoundEffectPlayable& entry) {
    audio.FadeOut(AudioClipType::Ambient, entry.fadeBGMusicVolumeRate, entry.startFadeBGMusicTime);
    audio.FadeOut(AudioClipType::MusicBackground, entry.fadeBGMusicVolumeRate, entry.startFadeBGMusicTime);
    for (const AudioClipInfoPtr& info : entry.audioClipInfos) {
        // The callback runs after this function has returned, so it holds its own copies of the
        // list and the time; only the manager is held by reference. With open clips that end at 1
        // s and 3 s, the first callback finds the other clip longest and leaves the music down.
        const auto restore = [&audio, info, infos = entry.audioClipInfos, time = entry.endFadeBGMusicTime] {
            // None is longest when no clip has a length: the first to end brings the music back.
            if (const AudioClipInfoPtr longest = LongestOf(infos); !longest || longest == info) {
                audio.FadeIn(AudioClipType::Ambient, time);
                audio.FadeIn(AudioClipType::MusicBackground, time);
            }
        };
        audio.PlaySound(info, {&audio, restore});
    }
}

} // namespace

void SoundEffectPlayHandler::HandlePlay(const IAudioPlayable& playable, AudioManager& audio, const Param&) const {
    // Leaving before any fade keeps the music at its level when no sound is going to be heard over
    // it.
    if (!audio.IsSoundEnable()) {
        return;
    }
    // An entry of another type gives null here and takes the plain loop below, as does one that
    // asks for no fade.
    if (const auto* entry = dynamic_cast<const SoundEffectPlayable*>(&playable); entry && entry->isFadeBGMusic) {
        PlayOverDuckedMusic(audio, *entry);
        return;
    }
    for (const AudioClipInfoPtr& info : playable.audioClipInfos) {
        audio.PlaySound(info);
    }
}

void SoundEffectPlayHandler::HandleStop(const IAudioPlayable& playable, AudioManager& audio, const Param&) const {
    StopEffects(audio, playable.audioClipInfos);
}

AudioClipInfoPtr SoundEffectPlayHandler::GetLongestClip(const IAudioPlayable& playable) {
    return LongestOf(playable.audioClipInfos);
}

// The copy leaves out the chosen clip's delay, so the sound starts with the delay that a new
// AudioClipInfo has.
void SoundEffectRandomPlayHandler::HandlePlay(const IAudioPlayable& playable, AudioManager& audio, const Param&) const {
    if (const AudioClipInfoPtr info = ChooseClip(playable.audioClipInfos)) {
        // Its clip and level only, through a slot that shares the chosen one's, so that a first play is read aside.
        const auto played = std::make_shared<AudioClipInfo>();
        played->clip = info->clip;
        played->pitch = info->pitch;
        played->volume = info->volume;
        audio.PlaySound(played);
    }
}

// An empty text is looked up as "Default", but a text that is not listed gives null even when
// "Default" is listed. When two rows share a key, the first one answers.
AudioClipInfoPtr SoundEffectCustomDataHandler::FindSound(const Param& data) const {
    const std::string key = data.Text().empty() ? DEFAULT_DATA : data.Text();
    const auto found = std::ranges::find(customSoundDatas, key, &CustomSoundData::eventData);
    return found == customSoundDatas.end() ? nullptr : found->audioClipInfo;
}

void SoundEffectCustomDataHandler::HandlePlay(const IAudioPlayable&, AudioManager& audio, const Param& data) const {
    audio.PlaySound(FindSound(data));
}

// The payload is ignored: all the listed sounds are stopped, whichever of them was started.
void SoundEffectCustomDataHandler::HandleStop(const IAudioPlayable&, AudioManager& audio, const Param&) const {
    StopEffects(audio, OwnClipInfos());
}

AudioClipInfos SoundEffectCustomDataHandler::OwnClipInfos() const {
    AudioClipInfos infos;
    std::ranges::transform(customSoundDatas, std::back_inserter(infos), &CustomSoundData::audioClipInfo);
    return infos;
}

void SoundEffectGaneResultHandler::HandlePlay(const IAudioPlayable&, AudioManager& audio, const Param& data) const {
    const AudioClipInfoPtr sound = FindSound(data);
    // An unlisted result leaves here, before the fades, so the music is not silenced for a sound
    // that does not exist.
    if (!sound) {
        return;
    }
    constexpr auto music = AudioClipType::MusicBackground;
    // The steps are built last to first, because each callback is copied into the one that runs
    // before it. The music goes to 0 in 0.1 s, has a second fade to 0 over 4 s, then rises over 2
    // s: about 6.1 s if each callback runs as its fade ends, whatever the sound's length.
    const Callback<> comeBack(&audio, [&audio] { audio.FadeIn(music, 2s); });
    const Callback<> sink(&audio, [&audio, comeBack] { audio.FadeOut(music, 0, 4s, comeBack); });
    audio.FadeOut(music, 0, 0.1s, sink);
    audio.PlaySound(sound);
}

AudioClipInfoPtr UiTransitionSoundData::GetAudioClipEnter() const {
    return ChooseClip(clipEnters);
}

AudioClipInfoPtr UiTransitionSoundData::GetAudioClipExit() const {
    return ChooseClip(clipExits);
}

void UiTransitionSoundEffectPlayHandler::HandlePlay(const IAudioPlayable&, AudioManager& audio,
                                                    const Param& data) const {
    const auto* transition = data.As<UiSoundTrackerData>();
    if (!transition) {
        return;
    }
    const auto own = std::ranges::find(soundDatas, transition->uiName, &UiTransitionSoundData::name);
    // A screen without a row is silent unless it is on the dialog layer, where defaultDialog
    // serves it. A row that exists wins even if its list is empty: that dialog then gets a null
    // clip, not the default sound.
    if (own == soundDatas.end() && transition->layer != dialogLayerName) {
        return;
    }
    const UiTransitionSoundData& sounds = own == soundDatas.end() ? defaultDialog : *own;
    audio.PlaySound(transition->isEnter ? sounds.GetAudioClipEnter() : sounds.GetAudioClipExit());
}

void UiTransitionSoundEffectPlayHandler::HandleStop(const IAudioPlayable&, AudioManager& audio, const Param&) const {
    StopEffects(audio, OwnClipInfos());
}

// HandleStop reaches only what is gathered here, so clips added to this handler elsewhere must be
// added here too. The default dialog's clips go in even when no dialog has used them.
AudioClipInfos UiTransitionSoundEffectPlayHandler::OwnClipInfos() const {
    AudioClipInfos infos;
    const auto add = [&](const UiTransitionSoundData& sounds) {
        std::ranges::copy(sounds.clipEnters, std::back_inserter(infos));
        std::ranges::copy(sounds.clipExits, std::back_inserter(infos));
    };
    std::ranges::for_each(soundDatas, add);
    add(defaultDialog);
    return infos;
}

} // namespace plinkary

/*
 * Starts and stops music for configuration entries by calling the `AudioManager`. The context
 * handlers first compare the event's payload with their scene names or transitions, while the
 * random handler ignores it. A change that has to wait for a fade is passed along as the fade's
 * `finish`, so it is lost if another fade replaces that one on the same channel.
 */
#include "content/audio/handlers/MusicHandlers.h"

#include "content/audio/AudioConfiguration.h"
#include "content/audio/AudioManager.h"
#include "foundation/Random.h"

namespace plinkary {
namespace {

constexpr Seconds playListFadeTime = 0.5s;

// The payload must be a map with both keys; anything else is no match. Both contexts must fit the
// same pair: with A to B and C to D listed, A to D is refused.
bool IsListedTransition(const Param& data, const std::vector<ContextTransitionDefine>& transitions) {
    const auto* contexts = data.As<std::map<std::string, std::string>>();
    if (!contexts || !contexts->contains("old_context") || !contexts->contains("new_context")) {
        return false;
    }
    return std::ranges::any_of(transitions, [&](const ContextTransitionDefine& transition) {
        return transition.oldContext == contexts->at("old_context") &&
               transition.newContext == contexts->at("new_context");
    });
}

bool CheckContext(PlayHandleType handleType, const Param& data, const std::string& sceneName,
                  const std::vector<ContextTransitionDefine>& transitions) {
    switch (handleType) {
    case PlayHandleType::Event:
        return true;
    case PlayHandleType::Scene:
        // The type is tested first, so a payload that is not a string never matches.
        return data.As<std::string>() && data.Text() == sceneName;
    case PlayHandleType::Transition:
        return IsListedTransition(data, transitions);
    }
    return false;
}

void StartMusic(AudioManager& audio, const AudioClipInfo& info) {
    // Sets the volume of both channels, not only that of `info.type`, and does so before the clip
    // starts.
    audio.SetMusicVolume(info.volume);
    audio.PlayMusic(info.type, info.clip.Get(), info.isLoop);
    if (info.isStartFade) {
        audio.FadeIn(info.type, info.startFadeTime);
    }
}

// The stop comes only when the fade has run out. If a new fade starts on the channel before that,
// the music is not stopped.
void FadeAndStopMusic(AudioManager& audio, AudioClipType channel, Seconds time) {
    audio.FadeOut(channel, 0, time, {&audio, [&audio, channel] { audio.StopMusic(channel); }});
}

// Only the clips are handed on. The volume, loop and fade settings of the infos are left to the
// caller or go unused.
void StartPlayList(AudioManager& audio, const AudioClipInfos& infos) {
    std::vector<AudioClipPtr> clips;
    for (const AudioClipInfoPtr& info : infos) {
        clips.push_back(info->clip.Get());
    }
    audio.PlayMusic(AudioClipType::MusicBackground, std::move(clips));
}

} // namespace

bool ContextMusicPlayHandler::ShouldPlay(const Param& data) const {
    return CheckContext(handleType, data, sceneEnterName, transitionIns);
}

bool ContextMusicPlayHandler::ShouldStop(const Param& data) const {
    return CheckContext(handleType, data, sceneExitName, transitionOuts);
}

void MusicBackgroundPlayHandler::HandlePlay(const IAudioPlayable& playable, AudioManager& audio,
                                            const Param& data) const {
    if (!ShouldPlay(data) || playable.audioClipInfos.empty()) {
        return;
    }
    const AudioClipInfoPtr& info = playable.audioClipInfos.front();
    // The piece that is already playing goes on instead of starting over, for instance when its
    // event is raised again.
    if (audio.GetCurrentMusicClip(info->type) == info->clip.Get()) {
        return;
    }
    // The new entry's settings decide how the old piece leaves, as nothing here knows which entry
    // started that one.
    if (!info->isEndFade) {
        StartMusic(audio, *info);
        return;
    }
    // `info` is captured by value, which keeps it alive until the fade has ended. If another piece
    // is requested meanwhile, its fade replaces this one and only the later change takes place.
    const auto change = [&audio, info] {
        audio.StopMusic(AudioClipType::MusicBackground);
        StartMusic(audio, *info);
    };
    audio.FadeOut(info->type, 0, info->endFadeTime, {&audio, change});
}

void MusicBackgroundPlayHandler::HandleStop(const IAudioPlayable& playable, AudioManager& audio,
                                            const Param& data) const {
    if (!ShouldStop(data) || playable.audioClipInfos.empty()) {
        return;
    }
    const AudioClipInfo& info = *playable.audioClipInfos.front();
    if (info.isEndFade) {
        FadeAndStopMusic(audio, info.type, info.endFadeTime);
    } else {
        audio.StopMusic(info.type);
    }
}

void InGameMusicBackgroundPlayHandler::HandlePlay(const IAudioPlayable&, AudioManager& audio, const Param& data) const {
    if (ShouldPlay(data) && !groups.empty()) {
        // One group is picked for the whole list, and its clips then play in shuffled order at the
        // group's volume. The entry's own clips are not used.
        const MusicGroup group = ChooseRandomly(groups);
        audio.SetMusicVolume(group.volume);
        StartPlayList(audio, group.clips);
    }
}

// Makes the groups' clips known outside the handler, as they are in no entry's list.
AudioClipInfos InGameMusicBackgroundPlayHandler::OwnClipInfos() const {
    AudioClipInfos infos;
    for (const MusicGroup& group : groups) {
        std::ranges::copy(group.clips, std::back_inserter(infos));
    }
    return infos;
}

void MusicBackgroundRandomPlayHandler::HandlePlay(const IAudioPlayable& playable, AudioManager& audio,
                                                  const Param&) const {
    if (!playable.audioClipInfos.empty()) {
        // The last clip's volume holds for the whole list, whichever clip comes first after the
        // shuffle.
        audio.SetMusicVolume(playable.audioClipInfos.back()->volume);
        StartPlayList(audio, playable.audioClipInfos);
        audio.FadeIn(AudioClipType::MusicBackground, playListFadeTime);
    }
}

void MusicBackgroundRandomPlayHandler::HandleStop(const IAudioPlayable&, AudioManager& audio, const Param&) const {
    // `StopMusic` at the end of the fade also ends the playlist, so no further clip follows.
    FadeAndStopMusic(audio, AudioClipType::MusicBackground, playListFadeTime);
}

} // namespace plinkary

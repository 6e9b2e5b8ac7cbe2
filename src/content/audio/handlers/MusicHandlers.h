#pragma once

#include "content/audio/handlers/AudioPlayHandler.h"

namespace plinkary {

/// What the payload must be: anything, the name of a scene, or a map of "old_context" and "new_context".
enum class PlayHandleType { Event, Scene, Transition };
PV_ENUM(PlayHandleType, Event, Scene, Transition)

struct ContextTransitionDefine {
    std::string oldContext;
    std::string newContext;

    PV_RECORD(ContextTransitionDefine, (), oldContext, newContext)
};

/// The base of the music handlers that answer only to certain payloads.
struct ContextMusicPlayHandler : AudioPlayHandler {
    PlayHandleType handleType = PlayHandleType::Event;
    std::string sceneEnterName;
    std::string sceneExitName;
    std::vector<ContextTransitionDefine> transitionIns;
    std::vector<ContextTransitionDefine> transitionOuts;

    bool ShouldPlay(const Param& data) const;
    bool ShouldStop(const Param& data) const;

    PV_RECORD(ContextMusicPlayHandler, (AudioPlayHandler), handleType, sceneEnterName, sceneExitName, transitionIns,
              transitionOuts)
};

/// Plays the entry's first clip as music, unless it is playing already.
struct MusicBackgroundPlayHandler final : ContextMusicPlayHandler {
    void HandlePlay(const IAudioPlayable& playable, AudioManager& audio, const Param& data) const override;
    void HandleStop(const IAudioPlayable& playable, AudioManager& audio, const Param& data) const override;

    PV_RECORD(MusicBackgroundPlayHandler, (ContextMusicPlayHandler))
};

struct MusicGroup {
    AudioClipInfos clips;
    float volume = 1;

    PV_RECORD(MusicGroup, (), clips, volume)
};

/// Plays one of its groups, picked at random, as a shuffled playlist.
struct InGameMusicBackgroundPlayHandler final : ContextMusicPlayHandler {
    std::vector<MusicGroup> groups;

    void HandlePlay(const IAudioPlayable& playable, AudioManager& audio, const Param& data) const override;
    AudioClipInfos OwnClipInfos() const override;

    PV_RECORD(InGameMusicBackgroundPlayHandler, (ContextMusicPlayHandler), groups)
};

/// Plays the entry's clips as a shuffled playlist.
struct MusicBackgroundRandomPlayHandler final : AudioPlayHandler {
    void HandlePlay(const IAudioPlayable& playable, AudioManager& audio, const Param& data) const override;
    void HandleStop(const IAudioPlayable& playable, AudioManager& audio, const Param& data) const override;

    PV_RECORD(MusicBackgroundRandomPlayHandler, (AudioPlayHandler))
};

} // namespace plinkary

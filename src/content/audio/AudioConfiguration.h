#pragma once

#include "content/audio/handlers/AudioPlayHandler.h"

namespace plinkary {

/// An entry of the configuration: some clips, and the events that start and stop them.
struct IAudioPlayable {
    virtual ~IAudioPlayable() = default;

    std::string name;
    /// Such as "SFX/Button".
    std::vector<std::string> eventIdsToStart;
    std::vector<std::string> eventIdsToStop;
    AudioClipInfos audioClipInfos;
    std::shared_ptr<AudioPlayHandler> customAudioPlayHandler;

    bool FilterEventToStart(int receivedEventId) const;
    bool FilterEventToStop(int receivedEventId) const;

    PV_RECORD(IAudioPlayable, (), name, eventIdsToStart, eventIdsToStop, audioClipInfos, customAudioPlayHandler)
};

enum class MusicBackgroundType { Single, GroupRandom };
PV_ENUM(MusicBackgroundType, Single, GroupRandom)

struct MusicBackgroundPlayable final : IAudioPlayable {
    MusicBackgroundType musicBackgroundType = MusicBackgroundType::Single;

    PV_RECORD(MusicBackgroundPlayable, (IAudioPlayable), musicBackgroundType)
};

/// A sound entry, which may duck the music while its longest clip plays.
struct SoundEffectPlayable final : IAudioPlayable {
    bool isFadeBGMusic = false;
    float fadeBGMusicVolumeRate = 1;
    Seconds startFadeBGMusicTime = 0.2s;
    Seconds endFadeBGMusicTime = 0.2s;

    PV_RECORD(SoundEffectPlayable, (IAudioPlayable), isFadeBGMusic, fadeBGMusicVolumeRate, startFadeBGMusicTime,
              endFadeBGMusicTime)
};

/// Which event plays which clip: assets/audio/AudioConfiguration.json.
struct AudioConfiguration {
    std::vector<MusicBackgroundPlayable> musicPlayables;
    std::vector<SoundEffectPlayable> soundPlayables;
    std::shared_ptr<AudioPlayHandler> defaultSoundPlayHandler;
    std::shared_ptr<AudioPlayHandler> defaultMusicPlayHander;

    /// Those of the entries and of the handlers.
    AudioClipInfos AllClipInfos() const;

    PV_RECORD(AudioConfiguration, (), musicPlayables, soundPlayables, defaultSoundPlayHandler, defaultMusicPlayHander)
};

} // namespace plinkary

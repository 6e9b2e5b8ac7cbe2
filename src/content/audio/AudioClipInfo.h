#pragma once

#include "content/audio/AudioAssetBundle.h"
#include "foundation/json/Record.h"

namespace plinkary {

/// The first two name the music channels.
enum class AudioClipType { Ambient, MusicBackground, SoundEffect };
PV_ENUM(AudioClipType, Ambient, MusicBackground, SoundEffect)

/// A clip with the settings it is played at.
struct AudioClipInfo {
    /// The channel, for music.
    AudioClipType type = AudioClipType::SoundEffect;
    std::string clipName;
    /// Found by `clipName` when the configuration is loaded, and opened when first asked for.
    AudioClipSlot clip;

    float volume = 1;
    float pitch = 1;
    float pan = 0;
    Seconds delay{};

    bool isLoop = false;
    /// How often a looping effect plays in all.
    int loopTime = 1;
    Seconds delayPerLoop{};

    bool isStartFade = false;
    Seconds startFadeTime{};
    /// Fades out the previous music before this starts, and this when it stops.
    bool isEndFade = false;
    Seconds endFadeTime{};

    PV_RECORD(AudioClipInfo, (), type, (clipName, "clip"), volume, pitch, pan, delay, isLoop, loopTime, delayPerLoop,
              isStartFade, startFadeTime, isEndFade, endFadeTime)
};

using AudioClipInfoPtr = std::shared_ptr<AudioClipInfo>;
using AudioClipInfos = std::vector<AudioClipInfoPtr>;

} // namespace plinkary

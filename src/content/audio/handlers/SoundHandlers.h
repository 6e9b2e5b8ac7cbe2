#pragma once

#include "content/audio/handlers/AudioPlayHandler.h"

namespace plinkary {

/// Plays all of the entry's clips together, ducking the music if the entry asks for that.
struct SoundEffectPlayHandler final : AudioPlayHandler {
    void HandlePlay(const IAudioPlayable& playable, AudioManager& audio, const Param& data) const override;
    void HandleStop(const IAudioPlayable& playable, AudioManager& audio, const Param& data) const override;
    /// The one that ends last, counting its delay.
    static AudioClipInfoPtr GetLongestClip(const IAudioPlayable& playable);

    PV_RECORD(SoundEffectPlayHandler, (AudioPlayHandler))
};

/// Plays one of the entry's clips, picked at random. Once started it cannot be stopped.
struct SoundEffectRandomPlayHandler final : AudioPlayHandler {
    void HandlePlay(const IAudioPlayable& playable, AudioManager& audio, const Param& data) const override;

    PV_RECORD(SoundEffectRandomPlayHandler, (AudioPlayHandler))
};

/// Plays the sound that the payload names: "Default" without a text, and nothing for an unlisted one.
struct SoundEffectCustomDataHandler : AudioPlayHandler {
    struct CustomSoundData {
        std::string eventData;
        AudioClipInfoPtr audioClipInfo;

        PV_RECORD(CustomSoundData, (), eventData, audioClipInfo)
    };

    std::vector<CustomSoundData> customSoundDatas;

    void HandlePlay(const IAudioPlayable& playable, AudioManager& audio, const Param& data) const override;
    void HandleStop(const IAudioPlayable& playable, AudioManager& audio, const Param& data) const override;
    AudioClipInfos OwnClipInfos() const override;
    AudioClipInfoPtr FindSound(const Param& data) const;

    PV_RECORD(SoundEffectCustomDataHandler, (AudioPlayHandler), customSoundDatas)
};

/// The same for the result of a match, with the music sinking away under the sound and coming back afterwards.
struct SoundEffectGaneResultHandler final : SoundEffectCustomDataHandler {
    void HandlePlay(const IAudioPlayable& playable, AudioManager& audio, const Param& data) const override;

    PV_RECORD(SoundEffectGaneResultHandler, (SoundEffectCustomDataHandler))
};

struct UiTransitionSoundData {
    std::string name;
    AudioClipInfos clipEnters;
    AudioClipInfos clipExits;

    /// A random one; null when the list is empty.
    AudioClipInfoPtr GetAudioClipEnter() const;
    AudioClipInfoPtr GetAudioClipExit() const;

    PV_RECORD(UiTransitionSoundData, (), name, clipEnters, clipExits)
};

/// Plays the sound of a screen that enters or leaves. Dialogs without one of their own share a default.
struct UiTransitionSoundEffectPlayHandler final : AudioPlayHandler {
    std::vector<UiTransitionSoundData> soundDatas;
    std::string dialogLayerName;
    UiTransitionSoundData defaultDialog;

    void HandlePlay(const IAudioPlayable& playable, AudioManager& audio, const Param& data) const override;
    void HandleStop(const IAudioPlayable& playable, AudioManager& audio, const Param& data) const override;
    AudioClipInfos OwnClipInfos() const override;

    PV_RECORD(UiTransitionSoundEffectPlayHandler, (AudioPlayHandler), soundDatas, dialogLayerName, defaultDialog)
};

} // namespace plinkary

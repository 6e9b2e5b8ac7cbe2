/*
 * Prepares audio at one go; the player's switches are applied even without a usable configuration,
 * since `LoadConfiguration` does not report whether it found one.
 */
#include "content/audio/InitializeAudioJob.h"

#include "content/audio/AudioController.h"
#include "content/audio/AudioManager.h"
#include "core/player/UserSetting.h"
#include "core/saves/GameData.h"

namespace plinkary {

void InitializeAudioJob::Execute() {
    _audioController->LoadConfiguration();
    const auto setting = _gameData->GetProfileData<UserSetting>();
    _audioManager->UpdateAudioState(setting->musicEnabled, setting->soundEnabled);
}

} // namespace plinkary

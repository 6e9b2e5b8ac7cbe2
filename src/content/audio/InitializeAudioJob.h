#pragma once

#include "core/jobs/Job.h"

namespace plinkary {

class AudioController;
class AudioManager;
class GameData;

/// Loads the audio configuration and applies the player's music and sound switches.
class InitializeAudioJob final : public Job {
    void Execute() override;

    Inject<AudioController> _audioController{this};
    Inject<AudioManager> _audioManager{this};
    Inject<GameData> _gameData{this};
};

} // namespace plinkary

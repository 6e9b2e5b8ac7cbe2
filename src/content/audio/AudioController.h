#pragma once

#include "core/Param.h"
#include "engine/scene/Component.h"

namespace plinkary {

class AssetManager;
class AudioManager;
class GameEventManager;
class Scene;
struct AudioConfiguration;
struct AudioPlayHandler;
struct IAudioPlayable;

/// Turns game events into sound. It collects a frame's events and, after the updates, plays each distinct one once.
class AudioController final : public Component {
public:
    std::shared_ptr<AudioConfiguration> audioConfiguration;

    /// Without a usable configuration the game stays silent.
    void LoadConfiguration();
    bool CheckConfiguration() const;
    /// Opens on a worker the sounds that the event may play, so that its first play in a frame does not: opening a
    /// compressed clip costs a millisecond or more.
    void OpenAhead(int eventId) const;

private:
    struct QueuedEvent {
        int id;
        std::vector<Param> payloads;
    };

    void LateUpdate() override;

    void LoadClips();
    void OnSceneLoaded(const Scene& scene);
    void HandleEvent(int eventId, const Param& data);
    void ProcessEvent(int eventId, const Param& data);
    void ProcessEntry(const IAudioPlayable& playable, const AudioPlayHandler& defaultHandler, int eventId,
                      const Param& data);

    Inject<GameEventManager> _gameEvent{this};
    Inject<AudioManager> _audioManager{this};
    Inject<AssetManager> _assetManager{this};

    /// In order of first arrival.
    std::vector<QueuedEvent> _queue;
};

} // namespace plinkary

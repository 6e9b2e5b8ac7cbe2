#pragma once

#include "backend/push/IPushListener.h"
#include "core/jobs/Job.h"
#include "engine/scene/Component.h"
#include "foundation/time/DateTime.h"

namespace plinkary {

class GameData;
class GameEventManager;
class PVGameDatabase;

/// The one receiver of push tokens and messages, which it holds back until somebody listens. It also restarts the
/// game after a long pause. It lasts through reboots.
class MessagePushSystem final : public Component {
public:
    /// Null before `CreateInstance`, which does nothing the second time.
    static MessagePushSystem* Instance();
    static void CreateInstance();

    /// A listener that has been destroyed is dropped by itself.
    template <class Listener>
    void AddPushListener(Listener* listener) {
        _pushListeners.push_back({listener, Lifetime(listener)});
    }
    void RemovePushListener(const IPushListener* listener);

    /// A soft restart, unless start-up is still running.
    void Reboot();

private:
    struct Registration {
        IPushListener* listener;
        Lifetime lifetime;
    };

    void Start() override;
    void OnApplicationPause(bool paused) override;

    void OnTokenReceived(const std::string& token);
    void OnMessageReceived(const PushMessage& message);
    Routine Deliver(Callback<IPushListener&> tell);
    bool HasListeners();

    Inject<PVGameDatabase> _database{this};
    Inject<GameData> _gameData{this};
    Inject<GameEventManager> _gameEvent{this};
    DateTime _minimalApp;
    std::vector<Registration> _pushListeners;
};

/// Creates the push system if need be, and binds it.
class InitializeMessagePushSystemJob final : public Job {
    void Execute() override;
};

} // namespace plinkary

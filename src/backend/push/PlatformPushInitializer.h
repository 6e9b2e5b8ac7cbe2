#pragma once

#include "backend/push/IPushListener.h"
#include "engine/scene/Component.h"

namespace plinkary {

class BrainCloudSystem;
class GameData;
class MessagePushSystem;

/// Tells the backend this device's push token, after each login and reconnect.
class PlatformPushInitializer final : public Component, public IPushListener {
public:
    /// The latest token reported in this process; empty before the first.
    static const std::string& ReceivedToken();

    void RegisterPushNotificationDeviceToken();

    void OnTokenReceived(const std::string& token) override;
    void OnMessageReceived(const PushMessage&) override {}

private:
    void Start() override;

    void SendToken();
    void OnTokenRegistered(const std::string& token);

    Inject<BrainCloudSystem> _brainCloudSystem{this};
    Inject<GameData> _gameData{this};
    Inject<MessagePushSystem> _pushSystem{this};
    std::string _lastToken;
    bool _hasPushToServer = false;
    bool _hasLoggedIn = false;
};

} // namespace plinkary

#pragma once

#include "backend/push/IPushListener.h"
#include "engine/scene/Component.h"

namespace plinkary {

class BrainCloudRequest;
class BrainCloudSystem;
class GameData;
class MessagePushSystem;
class PushInboxClient;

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
    void RenewSession();

    Inject<BrainCloudSystem> _brainCloudSystem{this};
    Inject<GameData> _gameData{this};
    Inject<MessagePushSystem> _pushSystem{this};
    /// Only the stand-in for push messaging has one.
    Inject<PushInboxClient> _inbox{this};
    std::string _lastToken;
    /// The reconnect that renews a lapsed session, while it runs.
    std::shared_ptr<BrainCloudRequest> _renewal;
    bool _hasPushToServer = false;
    bool _hasLoggedIn = false;
};

} // namespace plinkary

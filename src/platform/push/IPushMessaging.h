#pragma once

#include "foundation/Signal.h"
#include "foundation/json/Record.h"

#include <map>
#include <string>

namespace plinkary {

/// A remote message: the text for the player and the data for the game.
struct PushMessage {
    PV_RECORD(PushMessage, (), title, body, data)

    std::string title{};
    std::string body{};
    std::map<std::string, std::string> data{};
    /// The player opened the game by tapping this message. The device sets it, never the sender.
    bool notificationOpened = false;
};

/// The platform's push messaging. It reports on the main thread.
class IPushMessaging {
public:
    virtual ~IPushMessaging() = default;

    /// Reports the device's token on a later frame, and messages from then on.
    virtual void Start() = 0;

    /// The token is a secret: never log it.
    Signal<const std::string&> onTokenReceived;
    Signal<const PushMessage&> onMessageReceived;
};

} // namespace plinkary

#pragma once

#include "foundation/Signal.h"
#include "platform/backend/BackendReply.h"

#include <memory>
#include <string>

namespace plinkary {

class BackendConnection;

/// Collects the push messages that wait for this device, for the player to whom it is registered.
class PushInboxClient {
public:
    explicit PushInboxClient(BackendConnection& connection) : _connection(connection) {}

    /// Collecting needs the player's session.
    bool CanCollect() const;
    /// Raised when the server no longer knows the session, as after its restart. Nothing else would notice, since
    /// collecting is all that a player in the menus sends.
    Signal<>& OnSessionLapsed() { return *_sessionLapsed; }

    /// Gives {messages: [{alertContent, customData}]}, oldest first, and each message only once.
    void Collect(const std::string& deviceToken, BackendReply reply);

private:
    BackendConnection& _connection;
    // A reply may come after this client has gone with its container.
    std::shared_ptr<Signal<>> _sessionLapsed = std::make_shared<Signal<>>();
};

} // namespace plinkary

#pragma once

#include "platform/backend/BackendReply.h"

#include <string>

namespace plinkary {

class BackendConnection;

/// Collects the push messages that wait for this device, for the player to whom it is registered.
class PushInboxClient {
public:
    explicit PushInboxClient(BackendConnection& connection) : _connection(connection) {}

    /// Collecting needs the player's session.
    bool CanCollect() const;

    /// Gives {messages: [{alertContent, customData}]}, oldest first, and each message only once.
    void Collect(const std::string& deviceToken, BackendReply reply);

private:
    BackendConnection& _connection;
};

} // namespace plinkary

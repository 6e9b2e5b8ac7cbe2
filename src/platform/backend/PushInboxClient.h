#pragma once

#include "platform/backend/BackendReply.h"

#include <string>

namespace plinkary {

class BackendConnection;

/// Collects the push messages that wait for this device. It needs no session: the device token is the secret.
class PushInboxClient {
public:
    explicit PushInboxClient(BackendConnection& connection) : _connection(connection) {}

    /// Gives {messages: [{alertContent, customData}]}, oldest first, and each message only once.
    void Collect(const std::string& deviceToken, BackendReply reply);

private:
    BackendConnection& _connection;
};

} // namespace plinkary

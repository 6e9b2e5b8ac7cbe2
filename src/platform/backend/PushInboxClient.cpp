#include "platform/backend/PushInboxClient.h"

#include "foundation/json/Json.h"
#include "platform/backend/BackendConnection.h"

namespace plinkary {

bool PushInboxClient::CanCollect() const {
    return _connection.HasSession();
}

void PushInboxClient::Collect(const std::string& deviceToken, BackendReply reply) {
    _connection.Send("push.collect", {{"token", deviceToken}}, std::move(reply));
}

} // namespace plinkary

#include "platform/backend/PushInboxClient.h"

#include "foundation/json/Json.h"
#include "platform/backend/BackendConnection.h"

namespace plinkary {

void PushInboxClient::Collect(const std::string& deviceToken, BackendReply reply) {
    _connection.Send("push.collect", {{"token", deviceToken}}, std::move(reply));
}

} // namespace plinkary

#include "platform/backend/PushInboxClient.h"

#include "foundation/json/Json.h"
#include "platform/backend/BackendConnection.h"

namespace plinkary {

bool PushInboxClient::CanCollect() const {
    return _connection.HasSession();
}

void PushInboxClient::Collect(const std::string& deviceToken, BackendReply reply) {
    reply.onFailure = Callback<int, int, const std::string&>::Unowned(
        [lapsed = _sessionLapsed, onFailure = std::move(reply.onFailure)](int status, int reason,
                                                                          const std::string& json) {
            if (reason == BackendReason::SessionExpired) {
                lapsed->Emit();
            }
            onFailure(status, reason, json);
        });
    _connection.Send("push.collect", {{"token", deviceToken}}, std::move(reply));
}

} // namespace plinkary

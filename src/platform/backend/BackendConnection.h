#pragma once

#include "foundation/Owner.h"
#include "foundation/json/JsonFwd.h"
#include "foundation/net/BackendProtocol.h"
#include "foundation/net/HttpMessage.h"
#include "platform/backend/BackendReply.h"

#include <deque>
#include <string>
#include <string_view>

namespace plinkary {

/// Carries calls to the backend and holds the session. Calls go one at a time, so that an older upload can never
/// overtake a newer one.
class BackendConnection final : public Owner {
public:
    BackendConnection(BackendApp app, std::string appVersion)
        : _app(std::move(app)), _appVersion(std::move(appVersion)) {}

    void Send(std::string_view operation, const Json& arguments, BackendReply reply);

    void BeginSession(std::string sessionId) { _sessionId = std::move(sessionId); }
    void EndSession() { _sessionId.clear(); }
    bool HasSession() const { return !_sessionId.empty(); }

private:
    struct PendingCall {
        std::string operation;
        std::string body;
        BackendReply reply;
    };

    void SendNext();
    void OnResponse(const HttpResponse& response);

    BackendApp _app;
    std::string _appVersion;
    std::string _sessionId;
    std::deque<PendingCall> _calls;
    bool _isWaiting = false;
};

} // namespace plinkary

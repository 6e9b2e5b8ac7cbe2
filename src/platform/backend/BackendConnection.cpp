#include "platform/backend/BackendConnection.h"

#include "engine/net/HttpClient.h"
#include "foundation/json/Json.h"
#include "platform/backend/ServiceAddress.h"

namespace plinkary {
namespace {

constexpr Seconds callTimeout = 20s;

void Deliver(const HttpResponse& response, const BackendReply& reply) {
    if (response.IsSuccess()) {
        reply.onSuccess(response.body);
        return;
    }
    const auto reasonCode = static_cast<int>(JsonInteger(TryParseJson(response.body).value_or(Json()), "reason_code"));
    if (reasonCode == BackendReason::StorageFull) {
        // Nothing was kept, so the call is kept and sent again, as one that did not reach the backend.
        reply.Fail(backendNetworkFailure, reasonCode, "The server cannot save anything now");
    } else if (reasonCode != 0) {
        reply.onFailure(response.status, reasonCode, response.body);
    } else if (response.status == 413) {
        reply.Fail(response.status, BackendReason::TooLarge, "The request is too large");
    } else {
        // An error without a reason comes from something on the way, such as a proxy: the backend was not reached.
        reply.Fail(backendNetworkFailure, BackendReason::Unreachable,
                   response.Arrived() ? "The server is not available" : response.error);
    }
}

} // namespace

void BackendConnection::Send(std::string_view operation, const Json& arguments, BackendReply reply) {
    _calls.push_back({std::string(operation), DumpJson(arguments), std::move(reply)});
    SendNext();
}

void BackendConnection::SendNext() {
    if (_isWaiting || _calls.empty()) {
        return;
    }
    _isWaiting = true;
    PendingCall& call = _calls.front();
    HttpRequest request = BackendProtocol::Request(_app, call.operation, std::move(call.body), _sessionId);
    request.url.insert(0, ServiceAddress::root);
    request.headers.Set(BackendProtocol::appVersionHeader, _appVersion);
    HttpClient::Get().Send(std::move(request), {this, &BackendConnection::OnResponse}, {.timeout = callTimeout});
}

void BackendConnection::OnResponse(const HttpResponse& response) {
    const BackendReply reply = std::move(_calls.front().reply);
    _calls.pop_front();
    // The next call waits for the reply to be handled, which may change the session.
    Deliver(response, reply);
    _isWaiting = false;
    SendNext();
}

} // namespace plinkary

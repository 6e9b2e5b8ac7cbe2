#include "gameserver/network/NetworkManager.h"

#include "core/startup/Runner.h"
#include "engine/net/HttpClient.h"
#include "foundation/text/Numbers.h"
#include "foundation/text/Strings.h"
#include "gameserver/NativeUtilities.h"

namespace plinkary {

void NetworkManager::Initialize() {
    if (const std::string proxy = NativeUtilities::GetDeviceProxyUri(); !proxy.empty()) {
        HttpClient::Get().SetProxy(proxy);
    }
    std::string_view list = retriesString;
    list.remove_prefix(1);
    list.remove_suffix(1);
    _retries.clear();
    for (const std::string& part : Split(list, ',')) {
        _retries.emplace_back(ParseDouble(Trim(part)).value_or(0));
    }
}

Promise<Response> NetworkManager::Send(std::shared_ptr<IRequest> request) {
    RequestQueueObject entry{.request = std::move(request)};
    const Promise<Response> promise = entry.promise;
    _requestQueue.push_back(std::move(entry));
    if (_requestQueue.size() == 1) {
        ProcessQueue();
    }
    return promise;
}

void NetworkManager::ProcessQueue() {
    if (_requestQueue.empty() || _isProcessing) {
        return;
    }
    RequestQueueObject& entry = _requestQueue.front();
    IRequest& request = *entry.request;
    const std::optional<Url> url = request.GetUrl();
    if (!url) {
        // Without an address this request can never go out; those behind it still may.
        const Promise<Response> promise = entry.promise;
        _requestQueue.pop_front();
        promise.Reject(NightloomError(static_cast<int>(NightloomErrorCode::ConfigInvalid),
                                      "The current game service configuration is invalid."));
        ProcessQueue();
        return;
    }
    _isProcessing = true;

    HttpRequest http{.method = std::string(ToString(request.Type())), .url = url->ToString()};
    HttpHeaders headers = request.Headers();
    if (headers.Get("content-type").empty()) {
        http.headers.Set("content-type", "application/json");
    }
    for (const auto& [name, value] : headers) {
        http.headers.Set(name, value);
    }
    if (request.Type() == HttpMethod::Post) {
        http.body = request.RawBody();
    }
    HttpClient::Get().Send(std::move(http), {this, &NetworkManager::OnResponse},
                           {.timeout = Seconds(entry.options.timeoutLength)});
}

void NetworkManager::OnResponse(const HttpResponse& reply) {
    _isProcessing = false;
    if (_requestQueue.empty()) {
        return;
    }
    RequestQueueObject& entry = _requestQueue.front();
    const bool serverError = reply.status >= 500 && reply.status <= 599;
    if (serverError && entry.retryCount < static_cast<int>(_retries.size())) {
        Runner::RunAction(_retries[entry.retryCount], {this, [this] {
                                                           if (!_requestQueue.empty()) {
                                                               ++_requestQueue.front().retryCount;
                                                           }
                                                           ProcessQueue();
                                                       }});
        return;
    }
    const Promise<Response> promise = entry.promise;
    _requestQueue.pop_front();
    Settle(promise, reply);
    ProcessQueue();
}

void NetworkManager::Settle(const Promise<Response>& promise, const HttpResponse& reply) {
    if (reply.IsSuccess()) {
        promise.Resolve(Response(reply));
    } else {
        promise.Reject(NightloomError(reply));
    }
}

void NetworkManager::DropAllRequestsOfType(const RequestQueueObject& processObject, const HttpResponse& response) {
    const std::optional<Url> target = processObject.request->GetUrl();
    const std::string host = target ? target->host : "";
    Log::Info("Dropping all requests destined for: {}", host);
    std::vector<Promise<Response>> dropped;
    std::erase_if(_requestQueue, [&](const RequestQueueObject& entry) {
        const std::optional<Url> url = entry.request->GetUrl();
        if (!url || url->host != host) {
            return false;
        }
        dropped.push_back(entry.promise);
        return true;
    });
    for (const auto& promise : dropped) {
        promise.Reject(NightloomError(response));
    }
}

} // namespace plinkary

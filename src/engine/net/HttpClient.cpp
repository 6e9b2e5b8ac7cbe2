/*
 * Decides who answers a request: a handler in this process, an error made on the spot, or the
 * network transport. Send applies the route and then checks, in this order, the connection, the
 * mounts, the reserved names and the permitted addresses. Results reach the caller through the
 * engine's queue, not from inside Send. Fetch builds on Send by storing the response in a slot
 * that a routine waits on.
 */
#include "engine/net/HttpClient.h"

#include "engine/Engine.h"
#include "engine/device/Device.h"
#include "engine/net/NetworkTransport.h"
#include "engine/qt/Convert.h"
#include "foundation/net/Url.h"

namespace plinkary {
namespace {

HttpResponse Offline() {
    return {.error = "No internet connection"};
}

HttpResponse AnswerInProcess(const HttpHandler& handler, const HttpRequest& request, const HttpOptions& options) {
    try {
        HttpResponse response = handler(request);
        // The body arrives in one piece, so 12 bytes are reported as 12 of 12. An exception from
        // the handler or from this callback becomes a status of 500.
        options.onProgress(std::ssize(response.body), std::ssize(response.body));
        return response;
    } catch (...) {
        Log::CurrentException();
        return {.status = 500};
    }
}

void OnNextFrame(std::function<void()> function) {
    Engine::Get().Post(Callback<>(&HttpClient::Get(), std::move(function)));
}

} // namespace

HttpClient& HttpClient::Get() {
    return ProcessWide<HttpClient>();
}

HttpClient::HttpClient() = default;
// Defined here, where NetworkTransport is a complete type, as the unique_ptr to it needs for
// deletion.
HttpClient::~HttpClient() = default;

void HttpClient::Send(HttpRequest request, HttpCallback onDone, HttpOptions options) {
    const auto complete = [onDone](HttpResponse response) {
        OnNextFrame([onDone, response = std::move(response)] { onDone(response); });
    };
    // Routing comes before the mount lookup, so a route may lead to a mounted host.
    request.url = Routed(request.url);
    const QUrl url(ToQString(request.url));
    const auto mount = _mounts.find(url.host().toStdString());

    // Checked first, so mounted hosts cannot be reached offline either.
    if (!Device::Get().IsOnline()) {
        complete(Offline());
    } else if (mount != _mounts.end() && (url.scheme() == "https" || url.scheme() == "http")) {
        // The handler is copied into the queued function, so a request already sent is still
        // answered if the host is unmounted before it runs.
        OnNextFrame([handler = mount->second, request = std::move(request), options, onDone] {
            onDone(AnswerInProcess(handler, request, options));
        });
    } else if (url.host().endsWith(".invalid")) {
        // The name is reserved never to resolve; a lookup would only leave a thread asking the resolver, which can
        // outlive the program's end and bring it down at exit.
        complete({.error = "Host " + url.host().toStdString() + " not found"});
    } else if (!Url::IsFetchable(url.toEncoded().toStdString())) {
        complete({.error = "Only https addresses, and http on this machine, are allowed"});
    } else {
        Network().Send(request, options,
                       [complete, busy = Engine::Get().BeginRealWork()](HttpResponse response) mutable {
                           // If the connection went away during the exchange, the caller gets the
                           // same error as for a request begun offline. `busy` is let go only
                           // after the answer has been queued.
                           complete(Device::Get().IsOnline() ? std::move(response) : Offline());
                           busy.reset();
                       });
    }
}

PendingResponse HttpClient::Fetch(HttpRequest request, HttpOptions options) {
    // The callback and the waiting routine share the slot, so a late response still has somewhere
    // to go when the routine has ended.
    auto slot = std::make_shared<std::optional<HttpResponse>>();
    Send(std::move(request), HttpCallback::Unowned([slot](const HttpResponse& response) { *slot = response; }),
         std::move(options));
    return {WaitUntil([slot] { return slot->has_value(); }), slot};
}

void HttpClient::Mount(const std::string& host, HttpHandler handler) {
    if (handler) {
        _mounts[host] = std::move(handler);
    } else {
        _mounts.erase(host);
    }
}

void HttpClient::Route(const std::string& host, std::string baseUrl) {
    // The path brings its own slash: a base ending in "/api/" and the path "/users" give
    // "/api/users". A base without a trailing slash is left as it is.
    baseUrl.erase(baseUrl.find_last_not_of('/') + 1);
    _routes[host] = std::move(baseUrl);
}

void HttpClient::SetProxy(const std::string& url) {
    // This creates the transport if no request has needed it yet, so a proxy can be set before the
    // first one.
    Network().SetProxy(QUrl(ToQString(url)));
}

std::string HttpClient::Routed(const std::string& url) const {
    const QUrl address(ToQString(url));
    // Keys are compared with the host as QUrl gives it, in lower case and without the port. What
    // follows the authority, including the query, is carried over to the new base.
    const auto route = _routes.find(address.host().toStdString());
    return route == _routes.end()
               ? url
               : route->second + address.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority).toStdString();
}

NetworkTransport& HttpClient::Network() {
    if (!_network) {
        _network = std::make_unique<NetworkTransport>();
    }
    return *_network;
}

} // namespace plinkary

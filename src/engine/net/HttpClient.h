#pragma once

#include "engine/routines/Routine.h"
#include "foundation/Callback.h"
#include "foundation/net/HttpMessage.h"
#include "foundation/time/Seconds.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace plinkary {

class NetworkTransport;

struct HttpOptions {
    /// How long the server may stay silent before the exchange begins.
    Seconds connectTimeout = 20s;
    /// For the whole exchange, in real time.
    Seconds timeout = 60s;
    /// Keeps a GET's response on disk and serves it from there for as long as its headers allow.
    bool useCache = false;
    /// Bytes received and bytes expected; the second is -1 when the server does not say.
    Callback<std::int64_t, std::int64_t> onProgress{};
};

using HttpCallback = Callback<const HttpResponse&>;

/// A request on its way. Awaiting it gives the response.
struct [[nodiscard]] PendingResponse {
    bool await_ready() const { return arrival.await_ready(); }
    void await_suspend(Routine::Frame frame) const { arrival.await_suspend(frame); }
    HttpResponse await_resume() const { return **response; }

    Wait arrival;
    std::shared_ptr<std::optional<HttpResponse>> response;
};

/// Sends requests over https, or over plain http to this machine only; the same holds for every redirect.
class HttpClient : public Owner {
public:
    static HttpClient& Get();

    HttpClient();
    ~HttpClient() override;

    /// Whatever the outcome, `onDone` is called once, on the main thread, on a later frame. A request that gets no
    /// response (offline, refused address, time-out) has status 0 and an error text. When `onDone`'s owner goes, the
    /// request still runs to its end, unheard.
    void Send(HttpRequest request, HttpCallback onDone, HttpOptions options = {});

    /// The same for routines: `const HttpResponse response = co_await HttpClient::Get().Fetch({.url = url});`
    PendingResponse Fetch(HttpRequest request, HttpOptions options = {});

    /// Answers every request for `host` inside this process, without a socket. An empty handler unmounts.
    void Mount(const std::string& host, HttpHandler handler);

    /// Sends every request for `host` to the server at `baseUrl` instead, with the same path and query.
    void Route(const std::string& host, std::string baseUrl);

    /// Such as "http://proxy.example:8080". Empty goes back to the system's setting.
    void SetProxy(const std::string& url);

private:
    std::string Routed(const std::string& url) const;
    NetworkTransport& Network();

    std::map<std::string, HttpHandler> _mounts;
    std::map<std::string, std::string> _routes;
    std::unique_ptr<NetworkTransport> _network;
};

} // namespace plinkary

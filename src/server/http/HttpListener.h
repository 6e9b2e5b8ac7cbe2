#pragma once

#include "foundation/net/HttpMessage.h"

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace plinkary::server {

/// What a peer may take of the listener, so that slow, idle or many connections cost the others nothing.
struct ConnectionLimits {
    /// For the TLS handshake, and then for the whole head of each request from its first byte.
    std::chrono::milliseconds head = std::chrono::seconds(10);
    /// For the whole body, once the head is in.
    std::chrono::milliseconds body = std::chrono::seconds(60);
    /// Silence allowed in the middle of a request, or while a response waits to be taken.
    std::chrono::milliseconds idle = std::chrono::seconds(2);
    /// How long a kept connection waits for its next request.
    std::chrono::milliseconds keepAlive = std::chrono::seconds(1);
    /// Connections open at once from one address (`AddressGroup`); more are closed as they arrive.
    std::size_t perAddress = 128;
};

/// Whom a peer's connections and sign-ups count against: its IPv4 address, or the /64 network of an IPv6 one, since a
/// single subscriber is given a whole /64. Loopback stays as it is.
std::string AddressGroup(std::string_view address);

struct ListenOptions {
    std::string host = "127.0.0.1";
    /// 0 takes any free port.
    int port = 0;
    /// PEM files. Without them the listener speaks plain HTTP, and only on loopback.
    std::filesystem::path certificate;
    std::filesystem::path privateKey;
    ConnectionLimits limits;
};

/// Offers a handler over HTTP(S) for as long as it exists. Connections wait on one thread of their own, so a
/// connection that is slow to send holds up nobody; handlers run on threads that are started as requests need them.
class HttpListener {
public:
    /// Throws `std::runtime_error` when it cannot listen.
    HttpListener(const ListenOptions& options, HttpHandler handler);
    /// Answers the requests under way, and closes every connection.
    ~HttpListener();

    /// Such as "http://127.0.0.1:8642".
    const std::string& Address() const { return _address; }

private:
    class Impl;

    std::unique_ptr<Impl> _impl;
    std::string _address;
};

} // namespace plinkary::server

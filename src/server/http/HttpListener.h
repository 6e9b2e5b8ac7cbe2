#pragma once

#include "foundation/net/HttpMessage.h"

#include <filesystem>
#include <future>
#include <memory>
#include <string>

namespace httplib {
class Server;
}

namespace plinkary::server {

struct ListenOptions {
    std::string host = "127.0.0.1";
    /// 0 takes any free port.
    int port = 0;
    /// PEM files. Without them the listener speaks plain HTTP, and only on loopback.
    std::filesystem::path certificate;
    std::filesystem::path privateKey;
};

/// Offers a handler over HTTP(S), on threads of its own, for as long as it exists.
class HttpListener {
public:
    /// Throws `std::runtime_error` when it cannot listen.
    HttpListener(const ListenOptions& options, HttpHandler handler);
    /// Waits for the requests under way.
    ~HttpListener();

    /// Such as "http://127.0.0.1:8642".
    const std::string& Address() const { return _address; }

private:
    std::unique_ptr<httplib::Server> _server;
    std::string _address;
    std::future<void> _listening;
};

} // namespace plinkary::server

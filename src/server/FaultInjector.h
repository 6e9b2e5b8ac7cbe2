#pragma once

#include "foundation/net/HttpMessage.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace plinkary::server {

/// Stands between the game and the server in its own process, so that tests can make requests go wrong.
///
/// A `path` is any part of a request's path, such as "singleton.read" or "/content/bundle_manifest". Each fault
/// strikes the next `times` requests that fit.
class FaultInjector {
public:
    static constexpr int always = -1;

    explicit FaultInjector(HttpHandler server) : _server(std::move(server)) {}

    HttpResponse Handle(const HttpRequest& request);

    /// The request never reaches the server.
    void Drop(std::string path, int times = 1);
    /// The server carries the request out, but its reply never arrives.
    void LoseReply(std::string path, int times = 1);
    /// The backend turns the request down.
    void Refuse(std::string path, int status, int reasonCode, int times = 1);
    /// Any other answer in place of the server's, such as a success that cannot be read.
    void Answer(std::string path, int status, std::string body, int times = 1);
    void Clear() { _faults.clear(); }

    /// How many requests have been seen, faulty ones included.
    int Count(std::string_view path) const;

private:
    struct Fault {
        std::string path;
        int times = 1;
        HttpResponse response;
        bool reachesServer = false;
    };

    HttpHandler _server;
    std::vector<Fault> _faults;
    std::map<std::string, int> _counts;
};

} // namespace plinkary::server

#pragma once

#include "foundation/net/HttpMessage.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace plinkary::server {

inline constexpr std::size_t maxRequestBytes = 8 * 1024 * 1024;

/// Hands each request to the service that owns its path.
class Router {
public:
    /// `rest` is the decoded path behind the route's prefix. Handlers may be called from several threads at once.
    using Handler = std::function<HttpResponse(const HttpRequest& request, std::string_view rest)>;

    /// Routes are added before the first request, and tried in that order.
    void Add(std::string method, std::string prefix, Handler handler);
    HttpResponse Handle(const HttpRequest& request) const;

private:
    struct Route {
        std::string method;
        std::string prefix;
        Handler handler;
    };

    std::vector<Route> _routes;
};

HttpResponse Respond(int status, std::string contentType, std::string body);
HttpResponse RespondNotFound();
HttpResponse RespondTooLarge();

} // namespace plinkary::server

/*
 * Finds the handler for a request by method and path prefix, and turns the exceptions it catches
 * into error responses. Handle refuses oversized bodies, tries the routes in the order they were
 * added, and answers 404 when none fits. Calls to Add must be over before requests arrive, since
 * Handle reads the routes without a lock.
 */
#include "server/http/Router.h"

#include "foundation/Log.h"
#include "foundation/net/BackendProtocol.h"
#include "foundation/text/Encoding.h"
#include "server/storage/Database.h"

namespace plinkary::server {
namespace {

constexpr int retryAfterFullSeconds = 5;

HttpResponse RespondError(int status, int reason, std::string_view message) {
    return Respond(status, "application/json", BackendProtocol::ErrorText(status, reason, message));
}

} // namespace

void Router::Add(std::string method, std::string prefix, Handler handler) {
    _routes.push_back({std::move(method), std::move(prefix), std::move(handler)});
}

HttpResponse Router::Handle(const HttpRequest& request) const {
    if (request.body.size() > maxRequestBytes) {
        return RespondTooLarge();
    }
    try {
        const std::string path = PercentDecode(request.Path());
        for (const Route& route : _routes) {
            // The first match wins, so a longer prefix has to be added before a shorter one that
            // covers it. Prefix "/users/" and path "/users/7/bank" give "7/bank", a view into
            // `path` that a handler must not keep after it returns.
            if (request.method == route.method && path.starts_with(route.prefix)) {
                return route.handler(request, std::string_view(path).substr(route.prefix.size()));
            }
        }
        return RespondNotFound();
    } catch (const DatabaseFull& full) {
        Log::Warning("{}: {}", request.Path(), full.what());
        // A full database gets 503 and a time to retry, apart from the 500 of other failures.
        HttpResponse response = RespondError(503, BackendReason::StorageFull,
                                             "The server has no room to save this now; send it again later");
        response.headers.Set("Retry-After", std::to_string(retryAfterFullSeconds));
        return response;
    } catch (const std::exception& exception) {
        Log::Exception(exception);
        return RespondError(500, BackendReason::ServerFault, "The server could not carry out the request");
    }
}

HttpResponse Respond(int status, std::string contentType, std::string body) {
    HttpResponse response{.status = status, .body = std::move(body)};
    response.headers.Set("Content-Type", std::move(contentType));
    return response;
}

HttpResponse RespondTooLarge() {
    return RespondError(413, BackendReason::TooLarge, "The request is too large");
}

HttpResponse RespondNotFound() {
    return RespondError(404, BackendReason::NotFound, "There is nothing at this address");
}

} // namespace plinkary::server

#pragma once

#include "foundation/Promise.h"
#include "foundation/json/Json.h"
#include "foundation/net/Url.h"
#include "gameserver/network/Response.h"

#include <memory>

namespace plinkary {

enum class HttpMethod { Get, Post };

std::string_view ToString(HttpMethod method);

/// One call to a server, as the request queue sends it.
class IRequest : public std::enable_shared_from_this<IRequest> {
public:
    virtual ~IRequest() = default;

    /// Nothing when no address can be formed.
    virtual std::optional<Url> GetUrl() const = 0;
    virtual HttpMethod Type() const = 0;
    /// An object, or null.
    virtual Json& Body() = 0;
    /// The bytes that a POST carries.
    virtual std::string RawBody() = 0;
    virtual HttpHeaders Headers() = 0;
    /// Queues the request.
    virtual Promise<Response> Send() = 0;
};

/// A request to a whole address, with headers of the caller's choosing.
class Request final : public IRequest {
public:
    Request(HttpMethod type, Url url, Json body = nullptr);

    std::optional<Url> GetUrl() const override { return _url; }
    HttpMethod Type() const override { return _type; }
    Json& Body() override { return _body; }
    std::string RawBody() override;
    HttpHeaders Headers() override { return headers; }
    Promise<Response> Send() override;

    HttpHeaders headers;

private:
    HttpMethod _type;
    Url _url;
    Json _body;
};

} // namespace plinkary

#pragma once

#include "foundation/json/Json.h"
#include "foundation/net/HttpMessage.h"
#include "gameserver/errors/NightloomError.h"

#include <optional>

namespace plinkary {

/// What an operation of the game-server library resolves with.
struct Response {
    static constexpr std::string_view invalidJsonMessage =
        "The response JSON from the server was either null or invalid.";

    Response() = default;
    explicit Response(std::string message) : message(std::move(message)) {}
    Response(std::string message, bool success, std::optional<NightloomError> error, Json data, HttpHeaders headers);
    /// A success whose data is `values`, which must be an object or null.
    static Response FromValues(const Json& values);
    /// A reply whose body is not a JSON object is no success, and carries code 28.
    explicit Response(const HttpResponse& reply);

    std::string message;
    bool success = true;
    std::optional<NightloomError> error;
    /// An object, or null.
    Json data;
    HttpHeaders headers;
};

} // namespace plinkary

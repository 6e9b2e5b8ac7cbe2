#include "gameserver/network/Response.h"

namespace plinkary {

Response::Response(std::string message, bool success, std::optional<NightloomError> error, Json data,
                   HttpHeaders headers)
    : message(std::move(message)),
      success(success),
      error(std::move(error)),
      data(std::move(data)),
      headers(std::move(headers)) {}

Response Response::FromValues(const Json& values) {
    Response response;
    if (values.is_object()) {
        response.data = values;
    }
    return response;
}

Response::Response(const HttpResponse& reply) {
    if (!reply.Arrived()) {
        return;
    }
    success = reply.IsSuccess();
    headers = reply.headers;
    message = reply.body;
    if (auto body = TryParseJson(reply.body); body && body->is_object()) {
        data = std::move(*body);
    } else {
        success = false;
        error =
            NightloomError(static_cast<int>(NightloomErrorCode::InvalidJSONResponse), std::string(invalidJsonMessage));
    }
}

} // namespace plinkary

#include "gameserver/network/GameServiceRequest.h"

#include "gameserver/errors/NightloomErrorService.h"
#include "gameserver/gameservice/GameService.h"
#include "gameserver/network/NetworkManager.h"

namespace plinkary {

std::string_view ToString(HttpMethod method) {
    return method == HttpMethod::Get ? "GET" : "POST";
}

std::string DumpAsciiJson(const Json& value) {
    return value.dump(-1, ' ', /*ensure_ascii=*/true, Json::error_handler_t::replace);
}

Request::Request(HttpMethod type, Url url, Json body) : _type(type), _url(std::move(url)), _body(std::move(body)) {}

std::string Request::RawBody() {
    return DumpAsciiJson(_body);
}

Promise<Response> Request::Send() {
    return NetworkManager::Instance().Send(shared_from_this());
}

GameServiceRequest::GameServiceRequest(HttpMethod type, std::string url, Json body, bool auth,
                                       NetworkManager* networkManager, GameService* gameService)
    : _type(type),
      _url(std::move(url)),
      _body(std::move(body)),
      _auth(auth),
      _networkManager(networkManager),
      _gameService(gameService) {
    if (_url.empty()) {
        throw NightloomErrorService::Instance().Error(EnumName(GameServiceErrorCode::URL_INVALID));
    }
}

GameService& GameServiceRequest::Service() const {
    return _gameService ? *_gameService : GameService::Instance();
}

std::optional<Url> GameServiceRequest::GetUrl() const {
    const GameServiceConfiguration* config = Service().GetActiveConfig();
    if (!config || !config->baseUrl) {
        return std::nullopt;
    }
    return config->baseUrl->Resolve(_url);
}

std::string GameServiceRequest::RawBody() {
    return DumpAsciiJson(_auth ? Service().GetRequestBodyWithAuthValues(*this) : _body);
}

HttpHeaders GameServiceRequest::Headers() {
    return Service().GenerateHeadersForRequest(*this);
}

Promise<Response> GameServiceRequest::Send() {
    return (_networkManager ? *_networkManager : NetworkManager::Instance()).Send(shared_from_this());
}

} // namespace plinkary

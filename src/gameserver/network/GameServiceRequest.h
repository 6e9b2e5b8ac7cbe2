#pragma once

#include "gameserver/network/IRequest.h"

namespace plinkary {

class GameService;
class NetworkManager;

/// A request to the game server, at a path below the active configuration's address.
///
/// An authenticated POST carries the player's id and is signed over the very bytes that it sends.
class GameServiceRequest final : public IRequest {
public:
    /// Throws the error URL_INVALID for an empty path. Without a queue or a game service, it uses the library's own.
    GameServiceRequest(HttpMethod type, std::string url, Json body = Json::object(), bool auth = true,
                       NetworkManager* networkManager = nullptr, GameService* gameService = nullptr);

    std::optional<Url> GetUrl() const override;
    HttpMethod Type() const override { return _type; }
    Json& Body() override { return _body; }
    /// ASCII JSON: anything else is written as \u escapes.
    std::string RawBody() override;
    HttpHeaders Headers() override;
    Promise<Response> Send() override;

    const std::string& Path() const { return _url; }
    bool IsAuthenticated() const { return _auth; }

private:
    GameService& Service() const;

    HttpMethod _type;
    std::string _url;
    Json _body;
    bool _auth;
    Handle<NetworkManager> _networkManager;
    Handle<GameService> _gameService;
};

/// Compact JSON in which every character outside ASCII is an escape.
std::string DumpAsciiJson(const Json& value);

} // namespace plinkary

#pragma once

#include "foundation/net/HttpMessage.h"
#include "server/ServerTime.h"
#include "server/storage/Database.h"

#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

namespace plinkary::server {

/// How the game identifies itself to the game server. Both ends read it from the settings.
struct GameServerApp {
    /// The game token, the first step of a manifest's path.
    std::string skuid;
    /// Sent in "nlx-key".
    std::string key;
    /// Signs every request.
    std::string secret;

    static GameServerApp FromSettings();
};

/// The game server: identity and login for installs, each user's bank and storage items, and the manifest.
///
/// Every request carries "nlx-key", "nlx-timestamp" and "nlx-signature", an HMAC-SHA256 over the timestamp, then (for
/// a POST) the nonce and the body, or "{}" when no nonce is sent. Refusals are {"code": ..., "message": ...} with the
/// server codes that the client maps. Install ids, nonces and user tokens are stored only as digests.
class GameServer {
public:
    /// The first of `manifestFiles` that exists is served.
    GameServer(const std::filesystem::path& databaseFile, GameServerApp app, Clock clock,
               std::vector<std::filesystem::path> manifestFiles);

    /// For any path below "/users/" or "/manifest/". Several threads may call it.
    HttpResponse Handle(const HttpRequest& request);

private:
    struct Exchange;

    void Verify(Exchange& exchange);
    void Route(Exchange& exchange);
    void Identify(Exchange& exchange);
    void LoginFacebook(Exchange& exchange);
    void Logout(Exchange& exchange);
    void CheckReader(const Exchange& exchange, const std::string& userId);
    void ServeBank(Exchange& exchange, const std::string& userId);
    void ServeStorage(Exchange& exchange, const std::string& userId, const std::string& item);
    void ServeManifest(Exchange& exchange, const std::vector<std::string>& steps);

    const GameServerApp _app;
    const Clock _clock;
    const std::vector<std::filesystem::path> _manifestFiles;
    std::mutex _mutex;
    Database _database;
};

} // namespace plinkary::server

#pragma once

#include "foundation/net/BackendProtocol.h"
#include "server/ServerTime.h"
#include "server/content/ContentHost.h"
#include "server/gameserver/GameServer.h"
#include "server/http/Router.h"

#include <filesystem>
#include <memory>

namespace plinkary::server {

class Dispatcher;
class EditorService;

struct ServerOptions {
    /// Holds the database, and a folder "content" whose files are served in place of the shipped ones.
    std::filesystem::path dataFolder;
    /// The content that the build publishes. The game server's manifest is the "manifest.json" beside it, unless the
    /// data folder has one.
    std::filesystem::path shippedContent;
    BackendApp app;
    GameServerApp gameServer;
    Clock clock = SystemNow;
};

/// All of the game's services behind one handler, which any number of threads may call.
class Server {
public:
    static constexpr char databaseName[] = "backend.sqlite";

    /// Throws when the data folder or its database cannot be used.
    explicit Server(const ServerOptions& options);
    ~Server();

    HttpResponse Handle(const HttpRequest& request) const { return _router.Handle(request); }

private:
    std::unique_ptr<Dispatcher> _backend;
    std::unique_ptr<GameServer> _gameServer;
    std::unique_ptr<EditorService> _editor;
    ContentHost _content;
    Router _router;
};

} // namespace plinkary::server

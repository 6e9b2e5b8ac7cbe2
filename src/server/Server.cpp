#include "server/Server.h"

#include "foundation/files/Files.h"
#include "server/accounts/Accounts.h"
#include "server/accounts/SignIn.h"
#include "server/accounts/SignInLimits.h"
#include "server/dispatch/Dispatcher.h"
#include "server/editor/EditorService.h"
#include "server/features/Events.h"
#include "server/features/Friends.h"
#include "server/features/Leaderboards.h"
#include "server/features/Matches.h"
#include "server/features/Matchmaking.h"
#include "server/features/Push.h"
#include "server/features/Singletons.h"
#include "server/features/Uploads.h"

namespace plinkary::server {
namespace {

Json ReadTime(Call& call) {
    return {{"server_time", call.now.time_since_epoch().count()}};
}

std::unique_ptr<Dispatcher> CreateBackend(const ServerOptions& options) {
    Files::CreatePrivateDirectory(options.dataFolder);
    Files::MakePrivate(options.dataFolder);
    auto backend = std::make_unique<Dispatcher>(options.dataFolder / Server::databaseName, options.app, options.clock);
    // Calls run one at a time, so the limits need no lock of their own.
    const auto signInLimits = std::make_shared<SignInLimits>();
    AddSignInOperations(*backend, signInLimits);
    AddAccountOperations(*backend, signInLimits);
    AddSingletonOperations(*backend);
    AddMatchmakingOperations(*backend);
    AddMatchOperations(*backend);
    AddLeaderboardOperations(*backend);
    AddFriendOperations(*backend);
    AddEventOperations(*backend);
    AddPushOperations(*backend);
    AddUploadOperations(*backend);
    backend->Add("time.read", ReadTime);
    return backend;
}

} // namespace

Server::Server(const ServerOptions& options)
    : _backend(CreateBackend(options)),
      _gameServer(std::make_unique<GameServer>(
          options.dataFolder / databaseName, options.gameServer, options.clock,
          std::vector{options.dataFolder / "manifest.json", options.shippedContent.parent_path() / "manifest.json"})),
      _editor(std::make_unique<EditorService>(options.dataFolder / "editor")),
      _content({options.dataFolder / "content", options.shippedContent}) {
    _router.Add("POST", std::string(BackendProtocol::dispatcherPath) + "/",
                std::bind_front(&Dispatcher::Handle, _backend.get()));
    _router.Add("GET", "/content/", [this](const HttpRequest&, std::string_view path) { return _content.Serve(path); });
    _router.Add("GET", "/social/", ServeSocialPicture);
    const auto gameServer = [this](const HttpRequest& request, std::string_view) {
        return _gameServer->Handle(request);
    };
    for (const char* method : {"GET", "POST"}) {
        _router.Add(method, "/users/", gameServer);
    }
    _router.Add("GET", "/manifest/", gameServer);
    _router.Add("POST", "/editor/", std::bind_front(&EditorService::Handle, _editor.get()));
}

Server::~Server() = default;

} // namespace plinkary::server

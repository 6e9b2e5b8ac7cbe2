/*
 * Runs the real server code inside the test process and routes the client's HTTP calls to it. A
 * request is first recorded with its game time, then passes the fault injector, and reaches the
 * server unless a fault answers in its place. The start helpers boot the services in the order
 * they need and wait for the promise by stepping the engine.
 */
#include "gameserver/GameServerStandIn.h"

#include "engine/Time.h"
#include "engine/net/HttpClient.h"
#include "foundation/net/BackendProtocol.h"
#include "foundation/time/DeviceClock.h"
#include "gameserver/InitializeNightloomJob.h"
#include "gameserver/gameservice/GameService.h"
#include "gameserver/manifest/Manifest.h"
#include "gameserver/userservice/UserService.h"

namespace plinkary {

GameServerStandIn::GameServerStandIn() {
    // The device's time is now plus the game time that has passed, so stepping frames moves it
    // forward. The server's clock below reads now alone, at each call.
    DeviceClock::SetSource([this] { return now + TimeSpan::FromSeconds(Time::GameTime().count()); });
    _server = std::make_shared<server::Server>(server::ServerOptions{
        .dataFolder = folder.Path() / "data",
        .shippedContent = folder.Path() / "shipped",
        .app = BackendApp::FromSettings(),
        .gameServer = server::GameServerApp::FromSettings(),
        .clock = [this] { return server::Instant(std::chrono::milliseconds(now.ToUnixMilliseconds())); }});
    // The bound function holds its own shared pointer, which keeps the server alive as long as the
    // injector.
    faults = std::make_shared<server::FaultInjector>(std::bind_front(&server::Server::Handle, _server));
    HttpClient::Get().Mount("plinkary.invalid", [this](const HttpRequest& request) {
        _seen.push_back({Time::GameTime(), request});
        return faults->Handle(request);
    });
}

GameServerStandIn::~GameServerStandIn() {
    // The source captures this fixture and must not outlive it.
    DeviceClock::SetSource({});
}

// The word struct is needed because the method Seen hides the type of the same name.
std::vector<struct GameServerStandIn::Seen> GameServerStandIn::Seen(std::string_view pathPart) const {
    std::vector<struct Seen> seen;
    for (const auto& entry : _seen) {
        // Matches anywhere in the whole URL, so "/" finds every request.
        if (entry.request.url.find(pathPart) != std::string::npos) {
            seen.push_back(entry);
        }
    }
    return seen;
}

Outcome<Response> GameServerStandIn::StartGameService(const Json& manifest) {
    InitializeNightloomJob().Run();
    GameService::Instance().PreInitialize();
    // The manifest has to be in place before Initialize, which may take its configuration from
    // there.
    Manifest::Instance().SetManifest(manifest);
    return Await(GameService::Instance().Initialize(GameServiceConfiguration::FromSettings()));
}

Outcome<Response> GameServerStandIn::StartUserService() {
    UserService::Instance().PreInitialize();
    return Await(UserService::Instance().Initialize());
}

std::string GameServerStandIn::FacebookToken(const std::string& name) const {
    const Json arguments{{"provider", "Facebook"}, {"name", name}, {"passphrase", name + "'s passphrase"}};
    const HttpResponse reply =
        _server->Handle(BackendProtocol::Request(BackendApp::FromSettings(), "signIn.start", arguments.dump(), ""));
    return ParseJson(reply.body)["data"]["token"];
}

Json UserServiceNode() {
    // The conflict test relies on the 100 coins as the balance of an untouched guest.
    return {{"bankConfig", {{"coins", {{"_initValue", 100}}}, {"stars", {{"_initValue", 5}}}}},
            {"storageConfig", {{"settings", {{"_title", "Settings"}, {"_initValue", {{"music", true}}}}}}},
            {"fetchConfig", {{"onLoad", {"bank", "settings"}}, {"onConflict", {"bank"}}, {"nothing", Json::array()}}}};
}

} // namespace plinkary

/*
 * Settles where requests to two hosts go, the backend's and the social network's, by giving the
 * HTTP client a rule for each. `Connect` either routes both to a remote address or mounts handlers
 * that answer inside the process, so code that sends requests to those hosts need not know which
 * was chosen. The clients are made in the constructor and share one connection; `BindClients` then
 * offers them to a container.
 */
#include "app/OnlineServices.h"

#include "backend/social/SignInSheet.h"
#include "engine/Engine.h"
#include "engine/device/Device.h"
#include "engine/injection/Container.h"
#include "engine/net/HttpClient.h"
#include "engine/storage/FailedWrites.h"
#include "engine/storage/Folders.h"
#include "foundation/Settings.h"
#include "foundation/net/Url.h"
#include "foundation/time/DeviceClock.h"
#include "platform/backend/BackendConnection.h"
#include "platform/backend/HttpBackendClient.h"
#include "platform/backend/PushInboxClient.h"
#include "platform/backend/ServiceAddress.h"
#include "platform/backend/SignInClient.h"
#include "platform/signin/StandInAppleSignIn.h"
#include "platform/signin/StandInSocialNetwork.h"
#include "server/Server.h"

namespace plinkary {
namespace {

/// SQLite says "disk is full", or "disk I/O error" when it cannot even make its shared-memory file.
void ReportIfFull(const std::filesystem::path& folder, const std::exception& error) {
    // One mebibyte, 1,048,576 bytes. The space is measured at the parent because the server's own
    // folder may not have been made yet. If the measurement itself fails, `unknown` is set and
    // nothing is reported.
    constexpr std::uintmax_t leastRoom = 1 << 20;
    std::error_code unknown;
    if (std::filesystem::space(folder.parent_path(), unknown).available < leastRoom && !unknown) {
        FailedWrites::Get().Refused(
            folder, std::filesystem::filesystem_error(error.what(), folder,
                                                      std::make_error_code(std::errc::no_space_on_device)));
    }
}

// The server also stands in for the social network's picture service, under this path.
constexpr char socialPath[] = "/social";

std::string SocialHost() {
    return Settings::Get("socialGraphHost");
}

// Reads the same clock as the game, so a source set on `DeviceClock` moves the built-in server's
// time as well.
server::Instant DeviceNow() {
    return server::Instant(std::chrono::milliseconds(DeviceClock::UtcNow().ToUnixMilliseconds()));
}

// The address is checked before either route is set, so a refused one changes nothing. A final
// slash is dropped because `socialPath` brings its own: an address ending in "/" would otherwise
// yield "//social".
void UseRemoteServer(std::string serverUrl) {
    if (!Url::IsFetchable(serverUrl)) {
        throw std::runtime_error("The server's address must start with https://, or with http:// on this machine");
    }
    if (serverUrl.ends_with('/')) {
        serverUrl.pop_back();
    }
    HttpClient::Get().Route(ServiceAddress::host, serverUrl);
    HttpClient::Get().Route(SocialHost(), serverUrl + socialPath);
}

} // namespace

OnlineServices& OnlineServices::Get() {
    return ProcessWide<OnlineServices>();
}

// The backend client is built from `*_connection`, so `_connection` has to stay declared before
// `_backend`; that order also destroys the client first.
OnlineServices::OnlineServices()
    : serverClock(DeviceNow),
      _connection(std::make_unique<BackendConnection>(BackendApp::FromSettings(), Device::Get().appVersion)),
      _backend(std::make_unique<HttpBackendClient>(*_connection)) {}

// Defined here because the header only forward-declares the types held by `unique_ptr`, and
// deleting them needs their full definitions.
OnlineServices::~OnlineServices() = default;

void OnlineServices::Connect(const std::string& serverUrl) {
    if (serverUrl.empty()) {
        StartBuiltInServer();
    } else {
        UseRemoteServer(serverUrl);
    }
}

// The backend client is bound as a raw pointer and stays owned by this object, which therefore has
// to outlive the container's use of it. The other two clients are given the same connection, and
// so share its session.
void OnlineServices::BindClients(Container& container) {
    container.Bind<IBackendClient>(_backend.get());
    container.BindNew<SignInClient>(*_connection);
    container.BindNew<PushInboxClient>(*_connection);
    container.Bind<ISignInPrompt>(std::make_shared<SignInSheetPrompt>());
    container.Bind<ISocialNetwork>(std::make_shared<StandInSocialNetwork>());
    container.Bind<IAppleSignIn>(std::make_shared<StandInAppleSignIn>());
}

server::FaultInjector& OnlineServices::Faults() {
    if (!_faults) {
        throw std::logic_error("No server runs inside this process");
    }
    return *_faults;
}

// When the server cannot start, the function returns before anything is mounted and `_faults`
// stays empty, so `Faults` throws. The server's clock goes through `this` at each reading, so that
// a `serverClock` assigned later still takes effect.
void OnlineServices::StartBuiltInServer() {
    const std::filesystem::path folder = Folders::PersistentData() / "server";
    std::shared_ptr<server::Server> builtIn;
    try {
        builtIn = std::make_shared<server::Server>(
            server::ServerOptions{.dataFolder = folder,
                                  .shippedContent = Folders::ReadOnlyData() / "content",
                                  .app = BackendApp::FromSettings(),
                                  .gameServer = server::GameServerApp::FromSettings(),
                                  .clock = [this] { return serverClock(); }});
    } catch (const std::exception& error) {
        // The game then plays as it does when the backend is out of reach, rather than not at all.
        Log::Error("The built-in server cannot start: {}", error.what());
        ReportIfFull(folder, error);
        return;
    }
    // The bound handler holds a shared pointer to the server, and the mounted handlers below hold
    // shared pointers to the injector, so both live as long as a handler may call them.
    _faults = std::make_shared<server::FaultInjector>(std::bind_front(&server::Server::Handle, builtIn));

    HttpClient::Get().Mount(ServiceAddress::host, std::bind_front(&server::FaultInjector::Handle, _faults));
    // Puts the social prefix before the path, so that one server can tell the two hosts apart:
    // "/x" arrives as "/social/x". These requests pass through the same fault injector as the
    // backend's.
    HttpClient::Get().Mount(SocialHost(), [faults = _faults](const HttpRequest& request) {
        return faults->Handle({.method = request.method, .url = socialPath + std::string(request.Path())});
    });
}

} // namespace plinkary

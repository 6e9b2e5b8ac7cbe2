#pragma once

#include "server/FaultInjector.h"
#include "server/ServerTime.h"

#include <memory>
#include <string>

namespace plinkary {

class BackendConnection;
class Container;
class HttpBackendClient;

/// Decides which server the game talks to, and owns the clients, whose session outlives a reboot.
class OnlineServices {
public:
    static OnlineServices& Get();
    OnlineServices();
    ~OnlineServices();

    /// Uses the server at `serverUrl` or, when that is empty, starts one inside this process. Call it once the data
    /// folder is chosen. Throws, with a line fit to show, when the address or the server's data cannot be used.
    void Connect(const std::string& serverUrl);

    /// Binds `IBackendClient`, `SignInClient` and `PushInboxClient`.
    void BindClients(Container& container);

    /// Only the server inside this process can be made to fail.
    server::FaultInjector& Faults();

    /// The time of the server inside this process: the device's, unless a test sets them apart.
    server::Clock serverClock;

private:
    void StartBuiltInServer();

    std::unique_ptr<BackendConnection> _connection;
    std::unique_ptr<HttpBackendClient> _backend;
    std::shared_ptr<server::FaultInjector> _faults;
};

} // namespace plinkary

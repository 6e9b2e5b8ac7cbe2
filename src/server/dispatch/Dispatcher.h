#pragma once

#include "foundation/net/BackendProtocol.h"
#include "foundation/net/HttpMessage.h"
#include "server/dispatch/Call.h"

#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <string>

namespace plinkary::server {

enum class Access { Player, Anybody };

/// Runs the backend's operations one at a time, each as one transaction that is on the disk before it is answered.
class Dispatcher {
public:
    /// Returns the `data` of the reply, or throws a `Refusal`.
    using Operation = std::function<Json(Call&)>;

    /// Slow work that an operation needs, such as hashing a passphrase, done without holding up other calls. `look`
    /// reads what the work needs, in a transaction that is then undone; `work` runs outside the lock, and what it
    /// returns reaches the operation as `Call::prepared`.
    struct Preparation {
        Operation look;
        std::function<Json(const Call&, const Json&)> work;
    };

    Dispatcher(const std::filesystem::path& databaseFile, BackendApp app, Clock clock);

    void Add(std::string name, Operation operation, Access access = Access::Player, Preparation preparation = {});
    /// For an operation that has nothing to report.
    void Add(std::string name, void (*operation)(Call&), Access access = Access::Player);

    HttpResponse Handle(const HttpRequest& request, std::string_view name);

private:
    struct Entry {
        Operation operation;
        Access access;
        Preparation preparation;
    };

    void CheckSignature(const HttpRequest& request, std::string_view name) const;
    Json Run(const HttpRequest& request, std::string_view name);
    /// Starts the call's locked part: the time, and the caller.
    void Enter(Call& call, const Entry& entry, const HttpRequest& request);
    std::string FindCaller(const HttpRequest& request, Instant now);

    const BackendApp _app;
    const Clock _clock;
    std::map<std::string, Entry, std::less<>> _operations;

    std::mutex _mutex;
    Database _database;
    Sessions _sessions;
};

} // namespace plinkary::server

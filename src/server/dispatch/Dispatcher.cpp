/*
 * Takes a request through the signature check, the lookup of its operation, an optional
 * preparation and the operation itself, and wraps the result or the Refusal as JSON. One mutex
 * guards the database and the sessions; the signature check, the parsing of arguments and a
 * preparation's slow work run outside it. The table of operations is read without the lock, so Add
 * must not run alongside Handle.
 */
#include "server/dispatch/Dispatcher.h"

#include "foundation/crypto/Digest.h"
#include "server/http/Router.h"
#include "server/storage/Schema.h"

namespace plinkary::server {

Dispatcher::Dispatcher(const std::filesystem::path& databaseFile, BackendApp app, Clock clock)
    : _app(std::move(app)), _clock(std::move(clock)), _database(databaseFile) {
    CreateBackendTables(_database);
}

void Dispatcher::Add(std::string name, Operation operation, Access access, Preparation preparation) {
    // The first entry wins: emplace changes nothing when the name is already there.
    _operations.emplace(std::move(name), Entry{std::move(operation), access, std::move(preparation)});
}

void Dispatcher::Add(std::string name, void (*operation)(Call&), Access access) {
    const auto withEmptyReply = [operation](Call& call) {
        operation(call);
        return Json::object();
    };
    // The lambda has a capture and so cannot become a function pointer; that is why this call
    // reaches the other overload and not itself.
    Add(std::move(name), withEmptyReply, access);
}

HttpResponse Dispatcher::Handle(const HttpRequest& request, std::string_view name) {
    try {
        // Comes first, so that a body with a bad signature is not even parsed.
        CheckSignature(request, name);
        const Json reply{{"status", 200}, {"data", Run(request, name)}};
        return Respond(200, "application/json", DumpJson(reply));
    } catch (const Refusal& refusal) {
        return Respond(refusal.Status(), "application/json",
                       BackendProtocol::ErrorText(refusal.Status(), refusal.Reason(), refusal.what()));
    }
}

void Dispatcher::CheckSignature(const HttpRequest& request, std::string_view name) const {
    // The signature covers the operation's name as well as the body, so one made for one operation
    // does not fit another.
    const std::string expected = BackendProtocol::Sign(_app.secret, name, request.body);
    if (request.headers.Get(BackendProtocol::appIdHeader) != _app.id ||
        !ConstantTimeEquals(request.headers.Get(BackendProtocol::signatureHeader), expected)) {
        throw Refusal(403, BackendReason::BadSignature, "The request is not signed by this game");
    }
}

Json Dispatcher::Run(const HttpRequest& request, std::string_view name) {
    const auto found = _operations.find(name);
    if (found == _operations.end()) {
        throw Refusal::NotFound("There is no such operation");
    }
    const Entry& entry = found->second;
    // The time and the caller are still blank here; Enter fills them in under the lock.
    Call call{.database = _database,
              .sessions = _sessions,
              .appId = _app.id,
              .peer = request.peer,
              .arguments = Arguments(request.body)};

    if (entry.preparation.work) {
        Json plan;
        {
            // The inner block ends the transaction and then releases the lock before the slow work
            // starts. The transaction is not committed, so look can only read.
            const std::scoped_lock lock(_mutex);
            Enter(call, entry, request);
            const Transaction reading(_database);
            plan = entry.preparation.look(call);
        }
        call.prepared = entry.preparation.work(call, plan);
    }

    const std::scoped_lock lock(_mutex);
    // Entered a second time after a preparation, because time has passed without the lock: the
    // operation needs the present time, and the session may have ended meanwhile.
    Enter(call, entry, request);
    // When the operation throws, Commit is skipped and the transaction is undone as it goes out of
    // scope.
    Transaction transaction(_database);
    Json data = entry.operation(call);
    transaction.Commit();
    return data;
}

void Dispatcher::Enter(Call& call, const Entry& entry, const HttpRequest& request) {
    call.now = _clock();
    call.caller = entry.access == Access::Player ? FindCaller(request, call.now) : std::string();
}

std::string Dispatcher::FindCaller(const HttpRequest& request, Instant now) {
    auto playerId = _sessions.Resume(request.headers.Get(BackendProtocol::sessionHeader), now);
    if (!playerId) {
        throw Refusal(403, BackendReason::SessionExpired, "The session has expired");
    }
    return std::move(*playerId);
}

} // namespace plinkary::server

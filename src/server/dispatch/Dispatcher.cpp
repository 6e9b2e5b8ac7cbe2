#include "server/dispatch/Dispatcher.h"

#include "foundation/crypto/Digest.h"
#include "server/http/Router.h"
#include "server/storage/Schema.h"

namespace plinkary::server {

Dispatcher::Dispatcher(const std::filesystem::path& databaseFile, BackendApp app, Clock clock)
    : _app(std::move(app)), _clock(std::move(clock)), _database(databaseFile) {
    CreateBackendTables(_database);
}

void Dispatcher::Add(std::string name, Operation operation, Access access) {
    _operations.emplace(std::move(name), Entry{std::move(operation), access});
}

void Dispatcher::Add(std::string name, void (*operation)(Call&), Access access) {
    const auto withEmptyReply = [operation](Call& call) {
        operation(call);
        return Json::object();
    };
    Add(std::move(name), withEmptyReply, access);
}

HttpResponse Dispatcher::Handle(const HttpRequest& request, std::string_view name) {
    try {
        CheckSignature(request, name);
        const Json reply{{"status", 200}, {"data", Run(request, name)}};
        return Respond(200, "application/json", DumpJson(reply));
    } catch (const Refusal& refusal) {
        return Respond(refusal.Status(), "application/json",
                       BackendProtocol::ErrorText(refusal.Status(), refusal.Reason(), refusal.what()));
    }
}

void Dispatcher::CheckSignature(const HttpRequest& request, std::string_view name) const {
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
    const auto& [operation, access] = found->second;
    Arguments arguments(request.body);

    const std::scoped_lock lock(_mutex);
    const Instant now = _clock();
    Call call{.database = _database,
              .sessions = _sessions,
              .appId = _app.id,
              .now = now,
              .caller = access == Access::Player ? FindCaller(request, now) : std::string(),
              .arguments = std::move(arguments)};
    Transaction transaction(_database);
    Json data = operation(call);
    transaction.Commit();
    return data;
}

std::string Dispatcher::FindCaller(const HttpRequest& request, Instant now) {
    auto playerId = _sessions.Resume(request.headers.Get(BackendProtocol::sessionHeader), now);
    if (!playerId) {
        throw Refusal(403, BackendReason::SessionExpired, "The session has expired");
    }
    return std::move(*playerId);
}

} // namespace plinkary::server

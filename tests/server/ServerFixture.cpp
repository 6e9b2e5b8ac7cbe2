/*
 * Turns an operation and its arguments into a backend request that carries the caller's app and
 * session, and gives back the reply as JSON. Logging in stores the session that later requests
 * carry. The fixture hands requests straight to a server object in the same process, which must
 * exist before the players log in. Its clock and data folder outlive a restart, so a test can
 * compare what was stored before and after.
 */
#include "server/ServerFixture.h"

#include "server/storage/Database.h"

namespace plinkary::server {

int Reason(const Json& reply) {
    return reply.value("reason_code", 0);
}

Json Caller::Try(std::string_view operation, const Json& arguments) const {
    const HttpResponse response = transport(BackendProtocol::Request(app, operation, arguments.dump(), session));
    return response.Arrived() ? Json::parse(response.body) : Json();
}

Json Caller::Do(std::string_view operation, const Json& arguments) const {
    // Indexing a null reply by key adds a null member, so a reply that never arrived fails the
    // expectation and the method goes on to return null.
    Json reply = Try(operation, arguments);
    EXPECT_EQ(reply["status"], 200) << operation << ": " << reply;
    return reply["data"];
}

Json Caller::LogIn(const std::string& device) {
    // The same device gives the same anonymous id, so a second login asks for the profile that the
    // first one created.
    Json data = Do("account.authenticateAnonymous",
                   {{"anonymousId", device + "-secret-of-thirty-two-characters"}, {"createIfMissing", true}});
    // `at` throws when the login was refused, since `Do` only records the failure and returns.
    session = data.at("sessionId");
    id = data.at("profileId");
    return data;
}

Json Caller::SignIn(const std::string& name, const std::string& provider) const {
    Json user = Do("signIn.start", {{"provider", provider}, {"name", name}, {"passphrase", name + "'s passphrase"}});
    return {{"provider", provider}, {"userId", user["userId"]}, {"token", user["token"]}, {"createIfMissing", false}};
}

Json Caller::Store(const std::string& type, const Json& data, int version) const {
    const Json acl{{"other", type == "summary" ? 1 : 0}};
    // Uses `Try` so that a test can look at a refusal.
    return Try("singleton.update", {{"entityType", type}, {"data", data}, {"acl", acl}, {"version", version}});
}

Json Caller::Challenge(const Caller& opponent, const Json& summary) const {
    return Do("match.create", {{"opponents", {{{"id", id}}, {{"id", opponent.id}}}},
                               {"nextPlayer", opponent.id},
                               {"summary", summary},
                               {"matchState", Json::object()},
                               {"statistics", Json::object()}});
}

Json Turn(const Json& match, const Json& summary) {
    // The version is the one in `match`, so a turn made from an older reply carries the older
    // version.
    return {{"ownerId", match.at("ownerId")},
            {"matchId", match.at("matchId")},
            {"version", match.at("version")},
            {"nextPlayer", ""},
            {"summary", summary},
            {"matchState", Json::object()},
            {"statistics", Json::object()}};
}

ServerFixture::ServerFixture() {
    // The guests send requests at once, so the server has to exist first.
    Restart();
    ann = Guest("Ann");
    bob = Guest("Bob");
    eve = Guest("Eve");
}

void ServerFixture::Restart() {
    // `emplace` destroys the old server before it builds the new one, so the two never share the
    // folder. The clock reads `now` at each call, so changing `now` needs no restart.
    server.emplace(ServerOptions{.dataFolder = folder.Path() / "data",
                                 .shippedContent = folder.Path() / "shipped",
                                 .app = testApp,
                                 .clock = [this] { return now; }});
}

Caller ServerFixture::Stranger() {
    // Looks up `server` at each request, so a caller goes on working after `Restart`.
    return {.transport = [this](const HttpRequest& request) { return server->Handle(request); }};
}

Caller ServerFixture::Guest(const std::string& name) {
    Caller guest = Stranger();
    guest.LogIn(name);
    guest.Do("account.updateName", {{"playerName", name}});
    return guest;
}

Json ServerFixture::Dump() const {
    // Reads the database file through a connection of its own, not through the server.
    Database database(folder.Path() / "data" / Server::databaseName);
    Json tables;
    for (const Json& table : database.Rows("SELECT name FROM sqlite_schema WHERE type = 'table'")) {
        const std::string name = table["name"];
        tables[name] = database.Rows(("SELECT * FROM " + name).c_str());
    }
    return tables;
}

} // namespace plinkary::server

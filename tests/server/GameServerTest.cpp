/*
 * Talks to the game server as an install would, signing each request by hand, and checks which
 * ones are accepted and what they change. A Device first identifies itself and receives an install
 * id, a nonce, a user id and a token, which its later requests carry. Tests copy a device and
 * alter one field to get a request that is wrong in exactly one way. Time is fixed by the fixture,
 * and the device's timestamp has to stay close to it.
 */
#include "server/Server.h"

#include "foundation/crypto/Digest.h"
#include "foundation/files/TemporaryFolder.h"
#include "foundation/json/Json.h"
#include "server/storage/Database.h"

#include <gmock/gmock.h>

#include <optional>

namespace plinkary::server {
namespace {

const GameServerApp app{"sku", "api-key", "signing-secret"};

/// One install, speaking the game server's protocol by hand.
struct Device {
    // The signature covers the timestamp, the nonce and the body, so changing any of them
    // afterwards breaks it. Without a nonce the signed text ends in an empty JSON object, whatever
    // the body says.
    HttpRequest Post(const std::string& path, const Json& body, bool withNonce = true) const {
        HttpRequest request{.method = "POST", .url = path, .body = body.dump()};
        Sign(request, timestamp + (withNonce ? nonce + request.body : "{}"));
        if (withNonce) {
            request.headers.Set("nlx-nonce", nonce);
        }
        return request;
    }

    // Only the timestamp is signed here. The path is not part of the text.
    HttpRequest Get(const std::string& path) const {
        HttpRequest request{.url = path};
        Sign(request, timestamp);
        return request;
    }

    void Sign(HttpRequest& request, const std::string& text) const {
        request.headers.Set("nlx-key", key);
        request.headers.Set("nlx-timestamp", timestamp);
        request.headers.Set("nlx-build-id", "1.2.3");
        request.headers.Set("nlx-signature", ToHex(HmacSha256(secret, text)));
        // A new install has no id yet, and leaving the header out tells the server to hand one
        // out.
        if (!installId.empty()) {
            request.headers.Set("nlx-install-id", installId);
        }
    }

    std::string key = app.key;
    std::string secret = app.secret;
    // The same second as the fixture's clock, so a device is on time unless a test changes one of
    // the two.
    std::string timestamp = "1740830400";
    std::string installId, nonce, userId, userToken;
};

struct GameServerTest : testing::Test {
    GameServerTest() {
        // The server reads the time through this fixture, so raising now takes effect on the next
        // request. The folder and the time are members and therefore ready before this body runs.
        server.emplace(ServerOptions{.dataFolder = folder.Path(), .gameServer = app, .clock = [this] { return now; }});
    }

    // Gives 0 when the reply has no code, as a successful one does not.
    static int CodeOf(const HttpResponse& response) { return ParseJson(response.body).value("code", 0); }

    /// Every row of the game server's tables.
    Json Dump() const {
        // Opens its own connection to the server's file, so it sees what was really stored and not
        // what the server remembers.
        Database database(folder.Path() / Server::databaseName);
        Json tables;
        for (const char* table : {"game_users", "game_installs", "game_bank", "game_storage", "game_conflicts"}) {
            tables[table] = database.Rows((std::string("SELECT * FROM ") + table).c_str());
        }
        return tables;
    }

    Device Identified() {
        Device device;
        // No nonce exists before this call, so it is signed without one. The install id and nonce
        // come back in headers, the user id and token in the body.
        const HttpResponse reply = server->Handle(device.Post("/users/identify", Json::object(), false));
        EXPECT_EQ(reply.status, 200) << reply.body;
        const Json body = ParseJson(reply.body);
        device.installId = reply.headers.Get("nlx-install-id");
        device.nonce = reply.headers.Get("nlx-nonce");
        device.userId = body["user_id"];
        device.userToken = body["user_token"];
        return device;
    }

    TemporaryFolder folder;
    Instant now{std::chrono::seconds(1740830400)};
    std::optional<Server> server;
};

TEST_F(GameServerTest, AnInstallThatIdentifiesAgainKeepsItsUserButGetsANewNonce) {
    const Device first = Identified();
    ASSERT_FALSE(first.installId.empty());

    // The copy sends the install id it was given, and this is how the server recognises the
    // install and finds its user.
    Device again = first;
    const HttpResponse reply = server->Handle(again.Post("/users/identify", Json::object(), false));
    ASSERT_EQ(reply.status, 200);
    EXPECT_EQ(ParseJson(reply.body)["user_id"], first.userId);
    EXPECT_NE(reply.headers.Get("nlx-nonce"), first.nonce);

    // The old nonce is gone with the new identify.
    const HttpResponse stale = server->Handle(first.Post("/users/logout", {{"user_token", first.userToken}}));
    EXPECT_EQ(CodeOf(stale), 40103);
}

TEST_F(GameServerTest, RequestsThatAreNotSignedByThisGameAreRefused) {
    const Device device = Identified();
    const Json changes{{"changes", {{"coins", 5}}}, {"user_token", device.userToken}};
    const std::string bank = "/users/" + device.userId + "/bank";

    Device wrongSecret = device;
    wrongSecret.secret = "guess";
    Device wrongKey = device;
    wrongKey.key = "guess";
    Device late = device;
    // This is 1400 seconds behind the server's clock, too old to be accepted even though it is
    // correctly signed.
    late.timestamp = "1740829000";
    HttpRequest tampered = device.Post(bank, changes);
    // The signature was made for 5 coins and stays in the headers while the body now asks for
    // 5000.
    tampered.body = Json{{"changes", {{"coins", 5000}}}, {"user_token", device.userToken}}.dump();
    HttpRequest withoutNonce = device.Post(bank, changes, false);

    // Each entry has a single flaw and its own code, so a check that was skipped would show up as
    // a different number. A wrong secret and a changed body share 40104, as both make the
    // signature differ.
    for (const auto& [request, code] : std::vector<std::pair<HttpRequest, int>>{
             {wrongSecret.Get(bank), 40104},
             {wrongKey.Get(bank), 40101},
             {late.Get(bank), 40108},
             {tampered, 40104},
             {withoutNonce, 40103},
         }) {
        const HttpResponse reply = server->Handle(request);
        EXPECT_EQ(reply.status, 401) << request.url;
        EXPECT_EQ(CodeOf(reply), code) << request.url;
    }

    // The untouched request goes through with the same nonce, so the refused ones neither used it
    // up nor changed the balance.
    const HttpResponse saved = server->Handle(device.Post(bank, changes));
    ASSERT_EQ(saved.status, 200) << saved.body;
    EXPECT_EQ(ParseJson(saved.body)["bank"]["coins"], 5);
}

TEST_F(GameServerTest, OnlyTheUsersOwnInstallMayChangeTheirData) {
    const Device ann = Identified();
    const Device bob = Identified();
    const std::string annsBank = "/users/" + ann.userId + "/bank";

    // Bob signs properly and sends his own valid token. The refusal rests only on the path naming
    // another user.
    const HttpResponse theft =
        server->Handle(bob.Post(annsBank, {{"changes", {{"coins", 1}}}, {"user_token", bob.userToken}}));
    EXPECT_EQ(theft.status, 403);
    // Ann's nonce stands where a user token belongs. Knowing some other value of hers must not
    // pass for her token.
    const HttpResponse forged =
        server->Handle(bob.Post(annsBank, {{"changes", {{"coins", 1}}}, {"user_token", ann.nonce}}));
    EXPECT_EQ(CodeOf(forged), 40103);

    for (const std::string& path : {annsBank, "/users/" + ann.userId + "/storage/settings"}) {
        const HttpResponse read = server->Handle(bob.Get(path));
        EXPECT_EQ(read.status, 403) << path;
        EXPECT_EQ(CodeOf(read), 40501) << path;
    }
    const HttpResponse own = server->Handle(ann.Get(annsBank));
    ASSERT_EQ(own.status, 200);
    // The bank is still empty, so neither of Bob's saves got through.
    EXPECT_EQ(ParseJson(own.body), Json({{"success", true}, {"bank", Json::object()}}));
}

TEST_F(GameServerTest, ForgedRepeatedAndOutOfRangeSavesAreRefusedAndChangeNothing) {
    const Device device = Identified();
    const std::string bank = "/users/" + device.userId + "/bank";
    const auto save = [&](const Json& coins) {
        return device.Post(bank, {{"changes", {{"coins", coins}}}, {"user_token", device.userToken}});
    };
    const HttpRequest rich = save(500);
    ASSERT_EQ(server->Handle(rich).status, 200);
    // Moves the server and the device on by one second together, so the second save is signed
    // differently and is still on time.
    now += std::chrono::seconds(1);
    Device later = device;
    later.timestamp = "1740830401";
    ASSERT_EQ(server->Handle(later.Post(bank, {{"changes", {{"coins", 0}}}, {"user_token", device.userToken}})).status,
              200);
    Device farFuture = device;
    // The number fits into 64 bits as seconds but overflows when converted to a finer unit such as
    // milliseconds. A careless comparison could wrap around and take it for a time near now.
    farFuture.timestamp = "7231123678692679478";

    // Taken after both accepted saves. It covers all the tables listed in Dump, so a refusal that
    // left a row in any of them would be noticed too.
    const Json before = Dump();
    for (const auto& [what, request, code] : std::vector<std::tuple<const char*, HttpRequest, int>>{
             {"a replayed save", rich, 40104},
             {"a timestamp that overflows",
              farFuture.Post(bank, {{"changes", {{"coins", 9}}}, {"user_token", device.userToken}}), 40108},
             {"2^63 coins", later.Post(bank, {{"changes", {{"coins", 1ULL << 63}}}, {"user_token", device.userToken}}),
              40002},
             {"a negative balance", later.Post(bank, {{"changes", {{"coins", -1}}}, {"user_token", device.userToken}}),
              40002},
         }) {
        const HttpResponse reply = server->Handle(request);
        EXPECT_EQ(CodeOf(reply), code) << what << ": " << reply.body;
        EXPECT_EQ(Dump(), before) << what;
    }
    // The last accepted save still stands, as read back through the server.
    EXPECT_EQ(ParseJson(server->Handle(later.Get(bank)).body)["bank"]["coins"], 0);
}

} // namespace
} // namespace plinkary::server

/*
 * Runs the server as a process of its own and checks what shows only from outside: writes that
 * survive a kill, limits and signatures over real HTTP, and complaints at startup. Each test has
 * its own temporary folder, and a server started on the same folder again finds the earlier data.
 * Port 0 lets the system choose a free port, so tests ask the process for its address.
 */
#include "server/ServerFixture.h"

#include "foundation/crypto/Digest.h"
#include "support/ServerProcess.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <latch>
#include <thread>

#include <csignal>

namespace plinkary::server {
namespace {

using testing::HasSubstr;

// Gives a caller whose requests travel over HTTP. Each request makes its own client from a copy of
// the address, so callers on different threads share no connection. A failed exchange becomes a
// default response instead of an exception.
Caller Connect(const std::string& address) {
    const auto transport = [address](const HttpRequest& request) {
        httplib::Client client(address);
        client.set_read_timeout(std::chrono::minutes(2));
        const auto result =
            client.Post(request.url, {request.headers.begin(), request.headers.end()}, request.body, "");
        return result ? HttpResponse{.status = result->status, .body = result->body} : HttpResponse{};
    };
    return {.transport = transport, .app = BackendApp::FromSettings()};
}

class ServerProcessTest : public testing::Test {
protected:
    // Writing to a connection whose server was killed can raise SIGPIPE, which would by default
    // end the whole test program.
    ServerProcessTest() { std::signal(SIGPIPE, SIG_IGN); }

    std::vector<std::string> Flags(const std::string& port = "0") const {
        return {"--data-dir", folder.Path(), "--port", port};
    }

    TemporaryFolder folder;
};

// Each client stores 1, 2, 3 and so on, and notes the last number that was acknowledged. After the
// kill, the stored number must be that one or the next: with 7 acknowledged, 7 and 8 pass, while 6
// means a lost write.
TEST_F(ServerProcessTest, NoAcknowledgedWriteIsLostWhenTheServerIsKilled) {
    constexpr int clientCount = 64;
    constexpr int writesBeforeKill = 3;
    // Each thread changes only its own element, and the elements are read after the threads have
    // been joined, so no lock is needed.
    std::vector<int> acknowledged(clientCount);
    {
        ServerProcess process(Flags());
        std::latch allUnderWay(clientCount);
        const auto writeUntilCutOff = [&](int index) {
            Caller client = Connect(process.Address());
            // An exception that left the thread would terminate the program, so it is turned into
            // a test failure here.
            EXPECT_NO_THROW(client.LogIn(std::to_string(index)));
            int& count = acknowledged[index];
            // The count grows only after a reply with status 200. A killed server gives a null
            // reply, whose status is not 200, and that ends the loop.
            while (client.Store("profile", {{"count", count + 1}})["status"] == 200) {
                if (++count == writesBeforeKill) {
                    allUnderWay.count_down();
                }
            }
            // The latch needs one count from each client, or the wait below would never end. A
            // client that stopped before its third write has not counted down in the loop, so it
            // does so here.
            if (count < writesBeforeKill) {
                ADD_FAILURE() << "Client " << index << " was cut off before the server was killed";
                allUnderWay.count_down();
            }
        };
        // Declared after the latch and the process, so at the end of the block the threads are
        // joined while both still exist.
        std::vector<std::jthread> clients;
        for (int index = 0; index < clientCount; ++index) {
            clients.emplace_back(writeUntilCutOff, index);
        }
        // By now each client has three acknowledged writes or has given up, and the others keep
        // writing while the kill arrives.
        allUnderWay.wait();
        process.Stop(SIGKILL);
    }

    ServerProcess restarted(Flags());
    for (int index = 0; index < clientCount; ++index) {
        Caller client = Connect(restarted.Address());
        // An account that is not new shows that its creation survived the kill too.
        EXPECT_EQ(client.LogIn(std::to_string(index))["newUser"], false);
        Json profile = client.Do("singleton.read", {{"entityType", "profile"}});
        // The write under way may have been stored without its reply getting out.
        EXPECT_THAT(profile["data"]["count"].get<int>() - acknowledged[index], testing::AnyOf(0, 1));
        // Each store is expected to raise the version by one, as it does the count, so a write
        // that was applied twice would show.
        EXPECT_EQ(profile["version"], profile["data"]["count"]);
    }
    EXPECT_EQ(restarted.Stop(SIGTERM), 0);
}

TEST_F(ServerProcessTest, AnOversizedBodyIsRefusedEvenWhenItTravelsCompressed) {
    const ServerProcess process(Flags());
    httplib::Client client(process.Address());
    client.set_compress(true);
    // One byte over the limit, but a run of equal characters compresses to far less, so the limit
    // has to hold for the unpacked size.
    const auto result = client.Post("/dispatcherv2/time.read", std::string(maxRequestBytes + 1, ' '), "text/plain");
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 413);
}

TEST_F(ServerProcessTest, TheGameServerIdentifiesAnInstallOverHttp) {
    const ServerProcess process(Flags());
    const GameServerApp app = GameServerApp::FromSettings();
    const std::string timestamp = std::to_string(
        std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()).time_since_epoch().count());
    // The signature covers the timestamp followed directly by the body, so the "{}" here must
    // match the body that is posted below.
    const httplib::Headers headers{{"nlx-key", app.key},
                                   {"nlx-timestamp", timestamp},
                                   {"nlx-build-id", "1.2.3"},
                                   {"nlx-signature", ToHex(HmacSha256(app.secret, timestamp + "{}"))}};

    httplib::Client client(process.Address());
    const auto result = client.Post("/users/identify", headers, "{}", "application/json");

    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 200) << result->body;
    EXPECT_EQ(result->get_header_value("nlx-install-id").size(), 64U);
    EXPECT_FALSE(result->get_header_value("nlx-nonce").empty());
}

TEST_F(ServerProcessTest, ItSaysWhyItCannotStart) {
    const ServerProcess running(Flags());
    // Takes what follows the last colon of the address. The running server holds that port for the
    // whole test, so a second one cannot listen on it.
    const std::string takenPort = running.Address().substr(running.Address().rfind(':') + 1);
    const std::string data = folder.Path();

    for (const auto& [flags, complaint] : std::vector<std::pair<std::vector<std::string>, std::string>>{
             {{"--colour"}, "--colour"},
             {Flags(takenPort), "Cannot listen"},
             {{"--data-dir", data, "--host", "0.0.0.0"}, "needs a certificate"},
             {{"--data-dir", data, "--certificate", "/dev/null", "--key", "/dev/null"}, "Cannot use the certificate"},
             {{"--data-dir", "/dev/null/data"}, "/dev/null"},
         }) {
        ServerProcess process(flags);
        // ASSERT leaves the test at once if the complaint is missing, so it does not go on to wait
        // for a server that did start.
        ASSERT_THAT(process.FirstLine(), HasSubstr(complaint));
        EXPECT_GT(process.Stop(0), 0) << complaint;
    }
}

} // namespace
} // namespace plinkary::server

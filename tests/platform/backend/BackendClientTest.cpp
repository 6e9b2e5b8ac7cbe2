/*
 * Runs the backend client against the project's own server and checks replies, failures and what
 * survives a restart. Launch builds the engine, the driver and the online services over a folder
 * named after the device, so launching the same device again finds its stored ids. Try turns a
 * call with callbacks into one that waits, by running the driver until a reply comes, and Do adds
 * the demand that it succeeds. The tests are chains of calls on one server, where later steps need
 * the players, tokens and versions that earlier ones left.
 */
#include "app/OnlineServices.h"
#include "engine/Engine.h"
#include "engine/device/Device.h"
#include "engine/driver/Driver.h"
#include "engine/injection/Container.h"
#include "engine/net/HttpClient.h"
#include "engine/storage/Folders.h"
#include "foundation/Settings.h"
#include "foundation/files/TemporaryFolder.h"
#include "foundation/json/Json.h"
#include "platform/backend/IBackendClient.h"
#include "platform/backend/PushInboxClient.h"
#include "platform/backend/SignInClient.h"
#include "server/Server.h"
#include "server/http/HttpListener.h"

#include <gtest/gtest.h>

namespace plinkary {
namespace {

using Client = IBackendClient;
// The summary that Bob shares further down carries 1 here instead, and Ann can list that one.
constexpr char privateAcl[] = R"({"other":0})";

class BackendClientTest : public testing::Test {
protected:
    // A status of 0 means that no reply has come yet, which is what Try waits on. Success is
    // stored as 200 with the payload; a failure leaves data null.
    struct Outcome {
        int status = 0;
        int reason = 0;
        Json data;
    };

    BackendClientTest() { Launch("phone"); }

    void Launch(const char* device, const std::string& serverUrl = {}) {
        // The old driver goes before the engine is replaced, the reverse of how they are built.
        // The order of the members below gives the same at the end of a test, with the folder
        // going last.
        driver.reset();
        engine.emplace();
        driver.emplace();
        Folders::SetPersistentData(folder.Path() / device);
        OnlineServices::Get().Connect(serverUrl);
        OnlineServices::Get().BindClients(Container::Global());
    }

    static Client& Backend() { return Container::Global().Resolve<Client>(); }
    static server::FaultInjector& Faults() { return OnlineServices::Get().Faults(); }

    template <class Service, class Method, class... Args>
    Outcome Try(Method Service::* method, const Args&... args) {
        Outcome outcome;
        // Declared after the outcome, so it is destroyed first. If the wait below times out, a
        // late reply finds its owner gone and does not write to a dead local.
        const Owner owner;
        // The payload sits under "data" in the reply's text. A success whose text is not JSON
        // makes value() throw, which fails the test.
        const auto onSuccess = [&](const std::string& text) { outcome = {200, 0, TryParseJson(text).value()["data"]}; };
        const auto onFailure = [&](int status, int reason, const std::string&) { outcome = {status, reason}; };
        (Container::Global().Resolve<Service>().*method)(args...,
                                                         BackendReply{{&owner, onSuccess}, {&owner, onFailure}});
        // The status must still be 0 when the call returns: callers may count on their callbacks
        // coming later, from the driver's run.
        EXPECT_EQ(outcome.status, 0) << "answered at once";
        RunUntil([&] { return outcome.status != 0; });
        return outcome;
    }

    // A failed call is recorded but does not stop the test; the caller then goes on with null
    // JSON.
    template <class Method, class... Args>
    Json Do(Method method, const Args&... args) {
        const Outcome outcome = Try(method, args...);
        EXPECT_EQ(outcome.status, 200) << "reason " << outcome.reason;
        return outcome.data;
    }

    void RunUntil(const std::function<bool()>& isDone) { EXPECT_TRUE(driver->WaitUntil(isDone, 5s)); }

    std::string LogInAsGuest() { return JsonString(Do(&Client::AuthenticateAnonymous), "id"); }

    TemporaryFolder folder;
    std::optional<Engine> engine;
    std::optional<Driver> driver;
};

TEST_F(BackendClientTest, AGuestIsTheSamePlayerUntilTheIdsAreReset) {
    // Not `SessionExpired`, on which the game would log in by itself.
    EXPECT_EQ(Try(&Client::UpdateName, "Ann").reason, BackendReason::NotLoggedIn);

    const Json login = Do(&Client::AuthenticateAnonymous);
    EXPECT_FALSE(login.contains("sessionId"));
    EXPECT_TRUE(Backend().IsAuthenticated());

    // The relaunch keeps the ids in the phone's folder but loses the session. The player is
    // therefore known, and the same call that gave NotLoggedIn above now gives SessionExpired.
    Launch("phone");
    EXPECT_EQ(Backend().GetStoredProfileId(), JsonString(login, "id"));
    EXPECT_EQ(Try(&Client::UpdateName, "Ann").reason, BackendReason::SessionExpired);
    EXPECT_EQ(LogInAsGuest(), JsonString(login, "id"));

    Backend().ResetStoredProfileId();
    Backend().ResetStoredAnonymousId();
    EXPECT_FALSE(Backend().IsAuthenticated());
    const std::string second = LogInAsGuest();
    EXPECT_NE(second, JsonString(login, "id"));

    // No local id is reset here: deleting the player on the server is enough for the next guest to
    // be a new one.
    Do(&Client::DeletePlayer);
    EXPECT_NE(LogInAsGuest(), second);
}

TEST_F(BackendClientTest, AGuestComesBackAfterLookingAtASocialAccount) {
    const Json user = Do(&SignInClient::SignIn, IdentityKind::Facebook, "Ann", "open sesame");
    const std::string userId = user["userId"], token = user["token"];
    const std::string guest = LogInAsGuest();

    // With false as the last argument an unknown account is refused and the guest's stored id
    // stays. The same call with true, further down, makes the account.
    EXPECT_EQ(Try(&Client::AuthenticateFacebook, userId, token, false).reason, BackendReason::UnknownIdentity);
    EXPECT_EQ(Backend().GetStoredProfileId(), guest);
    // The token comes from a Facebook sign-in, so it is refused for Apple even when an account may
    // be made.
    EXPECT_EQ(Try(&Client::AuthenticateApple, userId, token, true).reason, BackendReason::BadAppleToken);
    EXPECT_NE(Do(&Client::AuthenticateFacebook, userId, token, true)["id"], guest);
    EXPECT_EQ(LogInAsGuest(), guest);
    // The identity already belongs to the player made above, so the guest cannot take it as well.
    EXPECT_EQ(Try(&Client::AttachFacebookIdentity, userId, token).reason, BackendReason::IdentityTaken);

    Do(&SignInClient::Refresh, IdentityKind::Facebook, token);
    Do(&SignInClient::Revoke, IdentityKind::Facebook, token);
    EXPECT_EQ(Try(&Client::AuthenticateFacebook, userId, token, true).reason, BackendReason::BadSocialToken);
}

TEST_F(BackendClientTest, WhateverKeepsTheReplyAwayIsANetworkFailure) {
    // One fault is used up by each attempt below: a lost reply, a 200 that is not JSON, as a
    // hotel's login page gives, and a gateway error. All three must look the same to the game.
    Faults().LoseReply("account.authenticate");
    Faults().Answer("account.authenticate", 200, "<html>Welcome to our hotel</html>");
    Faults().Answer("account.authenticate", 502, "Bad gateway");
    for (int attempt = 0; attempt < 3; ++attempt) {
        EXPECT_EQ(Try(&Client::AuthenticateAnonymous).status, backendNetworkFailure);
    }
    Device::Get().SetOnline(false);
    EXPECT_EQ(Try(&Client::AuthenticateAnonymous).status, backendNetworkFailure);
    Device::Get().SetOnline(true);
    // The player is not new: a call whose reply never arrived had still done its work on the
    // server.
    EXPECT_EQ(Do(&Client::AuthenticateAnonymous)["newUser"], false);
}

TEST_F(BackendClientTest, CallsKeepTheirOrderAndOutliveTheirListeners) {
    LogInAsGuest();
    {
        // The owner dies before the driver runs again, so the callback must not fire, yet the
        // update itself must still reach the server.
        const Owner screen;
        Backend().UpdateSingleton("profile", R"({"n":1})", privateAcl, -1, {{&screen, [] { FAIL(); }}});
    }
    Backend().UpdateSingleton("profile", R"({"n":2})", privateAcl, -1, {});

    const Json entity = Do(&Client::GetSingleton, "profile");
    // Version 2 shows that both updates were applied, and n shows that the second came last.
    EXPECT_EQ(entity["version"], 2);
    EXPECT_EQ(entity["data"]["n"], 2);
    EXPECT_EQ(Try(&Client::UpdateSingleton, "profile", "{broken", privateAcl, -1).reason, BackendReason::Malformed);
}

TEST_F(BackendClientTest, TheServerUnderstandsEveryOtherCall) {
    const std::string bob = LogInAsGuest();
    Do(&Client::UpdateName, "Bob");
    Do(&Client::UpdatePictureUrl, "https://pictures.example/bob.png");
    Do(&Client::UpdateAttributes, R"({"player_rank":"Rank_0"})");
    Do(&Client::EnableMatchMaking);
    Do(&Client::UpdateSingleton, "summary", "{}", R"({"other":1})", -1);
    Do(&Client::RegisterPushToken, PushPlatform::iOS, "bobs-phone");
    // Dropping the anonymous id makes the next login a second player on the same phone. Bob's id
    // is kept to address him from Ann's session.
    Backend().ResetStoredAnonymousId();
    const std::string ann = LogInAsGuest();

    EXPECT_EQ(Do(&Client::FindPlayers, 100, 3, R"({"player_rank":"Rank_0"})")["matchesFound"][0]["playerName"], "Bob");
    EXPECT_EQ(Do(&Client::GetSharedEntities, bob)["entities"].size(), 1u);
    Do(&Client::SendNormalizedPush, bob, R"({"title":"Your turn"})", "{}");
    Do(&Client::RegisterPushToken, PushPlatform::iOS, "anns-phone");
    Do(&Client::SendNormalizedPush, ann, R"({"title":"Your turn"})", "{}");
    EXPECT_TRUE(Do(&PushInboxClient::Collect, "bobs-phone")["messages"].empty());
    EXPECT_EQ(Do(&PushInboxClient::Collect, "anns-phone")["messages"][0]["alertContent"]["title"], "Your turn");
    Do(&Client::DeregisterAllPushTokens);

    // Ann keeps the turn, so that she may submit the next one too.
    const std::string owned = R"({"ownerId":")" + ann + R"(","totalRound":1})";
    const Json created = Do(&Client::CreateMatchWithInitialTurn, R"([{"platform":"BC","id":")" + bob + "\"}]",
                            MatchTurn{.nextPlayer = ann, .jsonSummary = owned});
    const MatchAddress match{ann, created["matchId"]};
    // The turn is submitted against the version that the creation returned. Its summary replaces
    // the first one, which had no "n".
    Do(&Client::SubmitTurn, match, created["version"].get<std::uint64_t>(),
       MatchTurn{.jsonSummary = R"({"ownerId":")" + ann + R"(","totalRound":1,"n":2,"resign":")" + ann + R"("})"});
    EXPECT_EQ(Do(&Client::FindMatches)["results"][0]["summary"]["n"], 2);
    Do(&Client::CompleteMatch, match);
    Do(&Client::DeleteMatch, match);

    // The score is larger than 32 bits can hold (4,294,967,295 at most), so a narrower type
    // anywhere on the way would change it.
    Do(&Client::PostScore, "GlobalHighScore", 5'000'000'000, "{}");
    EXPECT_EQ(Do(&Client::GetLeaderboardPage, "GlobalHighScore", 0, 99)["leaderboard"][0]["score"], 5'000'000'000);
    Do(&Client::AddFriends, std::vector{bob});
    EXPECT_EQ(Do(&Client::ListFriends)["friends"][0]["pictureUrl"], "https://pictures.example/bob.png");
    EXPECT_EQ(Try(&Client::GetProfileForFacebookId, "nobody").reason, BackendReason::UnknownIdentity);

    // Ann sends the event to herself, so that the same session can update, read and delete it as
    // an incoming one.
    const std::string event = Do(&Client::SendEvent, ann, "Note", "{}")["evId"];
    Do(&Client::UpdateIncomingEventData, event, R"({"n":3})");
    EXPECT_EQ(Do(&Client::GetEvents)["incoming_events"][0]["eventData"]["n"], 3);
    Do(&Client::DeleteIncomingEvent, event);

    const FileUpload log{.cloudPath = "word_list/", .cloudFilename = "a.csv", .localPath = folder.Path() / "a.csv"};
    // The local file does not exist yet; the same upload succeeds once it has been written.
    EXPECT_EQ(Try(&Client::UploadFile, log).reason, BackendReason::UnreadableFile);
    Files::WriteAtomically(log.localPath, "apple,1\n");
    Do(&Client::UploadFile, log);

    // A fixed server clock makes the reply exact: 1234 ms comes back as 1234.
    OnlineServices::Get().serverClock = [] { return server::Instant(1234ms); };
    EXPECT_EQ(Do(&Client::ReadServerTime)["server_time"], 1234);
}

TEST_F(BackendClientTest, TheSameClientSurvivesTheRestartOfARemoteServer) {
    // The listener calls into the server through a plain pointer, so it is declared second and
    // destroyed first. The restart below also resets the listener before start replaces the
    // server.
    std::optional<server::Server> remote;
    std::optional<server::HttpListener> listener;
    const auto start = [&](int port) {
        remote.emplace(
            server::ServerOptions{.dataFolder = folder.Path() / "remote", .app = BackendApp::FromSettings()});
        listener.emplace(server::ListenOptions{.port = port}, std::bind_front(&server::Server::Handle, &*remote));
    };
    // Port 0 lets the system pick a free port. The restart must ask for that same port, because
    // the client keeps the address it was launched with.
    start(0);
    const std::string address = listener->Address();
    // The added slash checks that an address ending in one works too.
    Launch("tablet", address + "/");
    const std::string guest = LogInAsGuest();
    Do(&Client::UpdateSingleton, "profile", R"({"n":1})", privateAcl, -1);

    listener.reset();
    EXPECT_EQ(Try(&Client::GetSingleton, "profile").status, backendNetworkFailure);

    // The port is the text after the last colon: an address ending in ":8080" gives 8080. The new
    // server opens the same data folder.
    start(std::stoi(address.substr(address.rfind(':') + 1)));
    // Sessions do not outlive the server, but players and their data do: after a new login the
    // same guest finds n still at 1.
    EXPECT_EQ(Try(&Client::GetSingleton, "profile").reason, BackendReason::SessionExpired);
    EXPECT_EQ(LogInAsGuest(), guest);
    EXPECT_EQ(Do(&Client::GetSingleton, "profile")["data"]["n"], 1);
}

TEST_F(BackendClientTest, SocialPicturesComeFromTheServer) {
    std::optional<HttpResponse> picture;
    HttpClient::Get().Send({.url = "https://" + Settings::Get("socialGraphHost") + "/42/picture?type=large"},
                           HttpCallback::Unowned([&](const HttpResponse& response) { picture = response; }));
    // The callback writes to a local, so the test has to wait here before it reads the picture or
    // returns.
    RunUntil([&] { return picture.has_value(); });
    EXPECT_EQ(picture.value().headers.Get("content-type"), "image/svg+xml");
}

} // namespace
} // namespace plinkary

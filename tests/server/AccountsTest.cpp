/*
 * Runs the server's account calls from end to end: sessions, attached identities, sign-in tokens
 * and the deletion of a player. Several callers talk to one server whose clock is the fixture's
 * time, so a session or token ages when a test moves that time on. Do expects a call to succeed,
 * while Try hands back a reply whose reason is compared. Dump shows what the database holds, which
 * lets the tests check stored data as well as answers.
 */
#include "server/ServerFixture.h"
#include "server/storage/Database.h"

#include <gmock/gmock.h>

namespace plinkary::server {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;
using AccountsTest = ServerFixture;

TEST_F(AccountsTest, AfterARestartSessionsAreGoneButPlayersAreNot) {
    ann.Store("profile", {{"coins", 7}});
    Restart();
    // The session from before the restart is refused, so the caller has to log in again. The same
    // id and the stored coins then show that the player was kept.
    EXPECT_EQ(Reason(ann.Try("time.read")), BackendReason::SessionExpired);

    const std::string id = ann.id;
    const Json login = ann.LogIn("Ann");
    EXPECT_EQ(login["id"], id);
    EXPECT_EQ(login["newUser"], false);
    EXPECT_EQ(login["playerName"], "Ann");
    EXPECT_EQ(ann.Do("singleton.read", {{"entityType", "profile"}})["data"]["coins"], 7);
}

TEST_F(AccountsTest, OnlyAnIdleSessionExpires) {
    now += 23h;
    EXPECT_EQ(ann.Do("time.read")["server_time"], now.time_since_epoch().count());
    // Ann called after 23 hours, so she has been idle for 23 hours again. Bob has been silent for
    // 46 and has lost his session.
    now += 23h;
    EXPECT_EQ(Reason(ann.Try("time.read")), 0);
    EXPECT_EQ(Reason(bob.Try("time.read")), BackendReason::SessionExpired);
}

TEST_F(AccountsTest, AnAttachedIdentityLogsInFromAnotherDevice) {
    const Json identity = ann.SignIn("ann");
    EXPECT_EQ(Reason(ann.Try("account.authenticate", identity)), BackendReason::UnknownIdentity);
    ann.Do("account.attachIdentity", identity);
    // Attaching the same identity to its own player again succeeds, so a client may repeat the
    // call.
    ann.Do("account.attachIdentity", identity);

    const Caller tablet = Stranger();
    EXPECT_EQ(tablet.Do("account.authenticate", tablet.SignIn("ann"))["id"], ann.id);
    // An identity belongs to one player, and a player who has one attached cannot simply attach
    // another. Each case has its own reason, so a client can tell them apart.
    EXPECT_EQ(Reason(bob.Try("account.attachIdentity", identity)), BackendReason::IdentityTaken);
    EXPECT_EQ(Reason(ann.Try("account.attachIdentity", ann.SignIn("other"))), BackendReason::IdentityAlreadyAttached);
}

TEST_F(AccountsTest, ALapsedTokenCanBeRefreshedButARevokedOneCannot) {
    // Both providers go through the same steps and differ only in the reason given for a bad
    // token.
    for (const auto& [provider, reason] :
         {std::pair{"Facebook", BackendReason::BadSocialToken}, {"Apple", BackendReason::BadAppleToken}}) {
        Json identity = ann.SignIn("ann", provider);
        identity["createIfMissing"] = true;
        EXPECT_EQ(ann.Do("account.authenticate", identity)["newUser"], true);

        now += std::chrono::days(61);
        EXPECT_EQ(Reason(ann.Try("account.authenticate", identity)), reason);
        ann.Do("signIn.refresh", identity);
        // The unchanged identity works again after the refresh. It finds the player created above,
        // so this time the user is not new.
        EXPECT_EQ(ann.Do("account.authenticate", identity)["newUser"], false);

        ann.Do("signIn.revoke", identity);
        EXPECT_EQ(Reason(ann.Try("signIn.refresh", identity)), reason);
    }
}

TEST_F(AccountsTest, FailedSignInsAreLimitedPerNameForAWhile) {
    const Json guess{{"provider", "Facebook"}, {"name", "ann"}, {"passphrase", "guess"}};
    ann.SignIn("ann");
    // Five wrong guesses use up the allowance, and the sixth attempt is turned away before the
    // passphrase matters.
    for (int attempt = 0; attempt < 5; ++attempt) {
        EXPECT_EQ(Reason(eve.Try("signIn.start", guess)), BackendReason::WrongPassphrase);
    }
    const Json before = Dump();
    EXPECT_EQ(Reason(eve.Try("signIn.start", guess)), BackendReason::TooManyAttempts);
    // The right passphrase is refused too, and writing the name in capitals does not get a fresh
    // allowance.
    EXPECT_EQ(Reason(ann.Try("signIn.start",
                             {{"provider", "Facebook"}, {"name", "ANN"}, {"passphrase", "ann's passphrase"}})),
              BackendReason::TooManyAttempts);
    // Attempts refused by the limit leave the database untouched, so they cannot fill it. Other
    // names stay free to sign in.
    EXPECT_EQ(Dump(), before);
    bob.SignIn("bob");

    now += 15min;
    ann.SignIn("ann");
}

TEST_F(AccountsTest, NoCredentialIsStoredInTheClear) {
    const Json identity = ann.SignIn("ann");
    ann.Do("push.register", {{"platform", "iOS"}, {"token", "device-token"}});
    // As an older game uploads its records.
    const Json records{{"UserFacebookProfile", {{"user_id", identity["userId"]}, {"access_token", identity["token"]}}},
                       {"UserBrainCloud", {{"pushToken", "device-token"}, {"dataVersion", 3}}}};
    ann.Store("profile", {{"_records", records}});

    const std::string stored = Dump().dump();
    // The search runs over the whole dump as text, so a secret would be found in whichever table
    // or nested field it was kept.
    for (const std::string& secret : {std::string("secret-of-thirty"), std::string("'s passphrase"),
                                      std::string("device-token"), identity["token"].get<std::string>(), ann.session}) {
        EXPECT_THAT(stored, Not(HasSubstr(secret)));
    }
    // Only the token is taken out of the uploaded record. The fields around it must survive.
    EXPECT_EQ(ann.Do("singleton.read", {{"entityType", "profile"}})["data"]["_records"]["UserBrainCloud"],
              Json({{"dataVersion", 3}}));
}

TEST_F(AccountsTest, TokensThatAnOlderServerKeptInARecordAreGoneAfterARestart) {
    ann.Store("profile", {{"kept", 1}});
    // Writes past the server, straight into its database, to leave a row as it would look without
    // the filtering on upload. The temporary connection closes at the end of the statement, before
    // the server restarts.
    Database(folder.Path() / "data" / Server::databaseName)
        .Execute(R"(UPDATE singletons SET data = '{"kept":1,"a":[{"idToken":"apple-token","userId":"u"}]}')");

    Restart();

    EXPECT_THAT(Dump().dump(), Not(HasSubstr("apple-token")));
    // The token sat in an object within an array, so the cleanup has to go through nested data. It
    // removes that field alone and keeps its neighbour.
    EXPECT_EQ(Dump()["singletons"][0]["data"], Json({{"kept", 1}, {"a", {{{"userId", "u"}}}}}));
}

// Ann first leaves data in many places: a record, matches from both sides, a friendship, an event
// and a score. Her id must then be gone from all of them. Bob had three matches, two of them with
// her, so one remains.
TEST_F(AccountsTest, DeletingAPlayerLeavesNoTrace) {
    ann.Store("summary", {{"name", "Ann"}});
    ann.Challenge(bob);
    bob.Challenge(ann);
    bob.Challenge(eve);
    ann.Do("friend.add", {{"profileIds", {bob.id}}});
    ann.Do("event.send", {{"toProfileId", bob.id}, {"eventType", "FriendRequest"}, {"data", Json::object()}});
    ann.Do("leaderboard.postScore", {{"leaderboardId", "GlobalHighScore"}, {"score", 1}, {"data", Json::object()}});

    ann.Do("account.delete");

    EXPECT_THAT(Dump().dump(), Not(HasSubstr(ann.id)));
    EXPECT_EQ(Reason(ann.Try("time.read")), BackendReason::SessionExpired);
    EXPECT_EQ(bob.Do("match.list")["results"].size(), 1u);
}

} // namespace
} // namespace plinkary::server

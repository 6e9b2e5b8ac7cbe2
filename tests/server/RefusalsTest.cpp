/*
 * Sends requests that the server must turn down and checks both the reason and that the stored
 * data did not change. Three tests prepare valid records first and then hand a table of attempts
 * to ExpectRefused, which compares a dump taken after the preparation with one taken after each
 * attempt. Raw request bodies and requests for content files go straight to the server's handler
 * instead, and there the HTTP status or body is checked.
 */
#include "server/ServerFixture.h"

#include <fstream>

namespace plinkary::server {
namespace {

using namespace BackendReason;

// Lets an attempt start from complete arguments and differ in the keys under test, so that a
// refusal can be put down to those keys.
Json With(Json arguments, const Json& changes) {
    arguments.update(changes);
    return arguments;
}

class RefusalsTest : public ServerFixture {
protected:
    // Holds its Caller by value, so a test can alter a copy, such as one with another session, and
    // leave the fixture's own as it is.
    struct Attempt {
        const char* what;
        Caller caller;
        const char* operation;
        Json arguments;
        // Zero stands for a request that is answered without a refusal but must still change
        // nothing.
        int reason;
    };

    void ExpectRefused(const std::vector<Attempt>& attempts) {
        // One dump serves the whole table, so a change made by one attempt also fails the checks
        // of those after it.
        const Json before = Dump();
        for (const Attempt& attempt : attempts) {
            EXPECT_EQ(Reason(attempt.caller.Try(attempt.operation, attempt.arguments)), attempt.reason) << attempt.what;
            EXPECT_EQ(Dump(), before) << attempt.what;
        }
    }

    const Json none = Json::object();
};

TEST_F(RefusalsTest, ForeignAccessIsRefusedAndChangesNothing) {
    const Json match = ann.Challenge(bob);
    const Json event = ann.Do("event.send", {{"toProfileId", bob.id}, {"eventType", "FriendRequest"}, {"data", none}});
    const Json annsIdentity = ann.SignIn("ann");
    ann.Do("account.attachIdentity", annsIdentity);
    // Holds the token alone. Laid over annsIdentity by With, it pairs Ann's user id with a token
    // issued to Eve.
    const Json evesToken{{"token", eve.SignIn("eve")["token"]}};
    // The name is the same as Ann's and the provider differs, so a check of the name alone would
    // let this token pass.
    const Json appleToken{{"token", eve.SignIn("ann", "Apple")["token"]}};
    const Json device{{"platform", "Android"}, {"token", "bobs-phone"}};
    bob.Do("push.register", device);
    ann.Do("push.send", {{"toProfileId", bob.id}, {"alertContent", none}, {"customData", none}});
    Caller idAsSession = eve;
    // Other players get to see a profile id, for instance as the ownerId of a match, so it must
    // not work as a session.
    idAsSession.session = ann.id;
    Caller otherApp = eve;
    otherApp.app.secret = "guessed";

    // ANN in capitals reaches the account of ann, which is why the answer is WrongPassphrase and
    // not a new account. The SQL text is treated as a plain id that matches no event. The last row
    // expects 0: Eve gets an answer, but Bob's waiting message has to stay, which the comparison
    // of dumps shows.
    ExpectRefused({
        {"no session", Stranger(), "singleton.readShared", {{"profileId", ann.id}}, SessionExpired},
        {"a profile id as session", idAsSession, "account.delete", none, SessionExpired},
        {"a wrong app secret", otherApp, "account.delete", none, BadSignature},
        {"a profile id as anonymous id",
         eve,
         "account.authenticateAnonymous",
         {{"anonymousId", ann.id}, {"profileId", ann.id}, {"createIfMissing", false}},
         PlayerGone},
        {"a guessed passphrase",
         eve,
         "signIn.start",
         {{"provider", "Facebook"}, {"name", "ANN"}, {"passphrase", "x"}},
         WrongPassphrase},
        {"her token, another's id", eve, "account.authenticate", With(annsIdentity, evesToken), BadSocialToken},
        {"another provider's token", eve, "account.authenticate", With(annsIdentity, appleToken), BadSocialToken},
        {"attaching another's id", eve, "account.attachIdentity", With(annsIdentity, evesToken), BadSocialToken},
        {"sharing a profile",
         eve,
         "singleton.update",
         {{"entityType", "profile"}, {"data", none}, {"acl", {{"other", 1}}}, {"version", -1}},
         Malformed},
        {"a turn in a foreign match", eve, "match.submitTurn", Turn(match), NotFound},
        {"the same, as its owner", eve, "match.submitTurn", With(Turn(match), {{"ownerId", eve.id}}), NotFound},
        {"completing a foreign match", eve, "match.complete", match, NotFound},
        {"deleting a foreign match", eve, "match.delete", match, NotFound},
        {"passing the turn outside", bob, "match.submitTurn", With(Turn(match), {{"nextPlayer", eve.id}}), Malformed},
        {"changing a foreign event", eve, "event.update", With(event, {{"data", {{"x", 1}}}}), NotFound},
        {"deleting an event once sent", ann, "event.delete", event, NotFound},
        {"SQL as an id", eve, "event.delete", {{"evId", "' OR 1=1 --"}}, NotFound},
        {"collecting a device's messages without a session", Stranger(), "push.collect", device, SessionExpired},
        {"collecting another player's device", eve, "push.collect", device, 0},
    });
}

TEST_F(RefusalsTest, APlayerPlaysOnlyTheirOwnTurnsAndEndsAMatchOnlyForThemselves) {
    const auto turn = [](const Caller& player, bool played) {
        // In braces, Json{"apple"} is an array with one answer, the same shape as the empty array
        // of a turn not yet played.
        return Json{{"userId", player.id}, {"played", played}, {"answers", played ? Json{"apple"} : Json::array()}};
    };
    const auto round = [](const Json& first, const Json& second) { return Json{{"players", {first, second}}}; };
    // Ann has played the first round and Bob has not, so the move is his, and most attempts below
    // are his as well.
    const Json first = round(turn(ann, true), turn(bob, false));
    const Json match = ann.Challenge(bob, {{"rounds", {first}}, {"resign", ""}});
    // A turn with 99 answers that Ann did not give, for Bob to send in her name.
    Json forOther = turn(ann, true);
    forOther["answers"] = Json(std::vector<std::string>(99, "x"));

    // NotYourTurn answers a summary that can be read but claims more than the player may do, and
    // Malformed one that spells keys such as Played or Rounds differently. A played of 1 counts as
    // true, so Ann would seem to have played a round that Bob opens. Played: true beside played:
    // false could be read either way, so it is refused outright.
    ExpectRefused({
        {"a turn out of turn", ann, "match.submitTurn",
         Turn(match, {{"rounds", {round(turn(ann, true), turn(bob, true))}}}), NotYourTurn},
        {"a round played in the other's name", bob, "match.submitTurn",
         Turn(match, {{"rounds", {round(turn(ann, true), turn(bob, true)), round(forOther, turn(bob, false))}}}),
         NotYourTurn},
        {"dropping the other's round", bob, "match.submitTurn", Turn(match, {{"rounds", Json::array()}}), NotYourTurn},
        {"resigning for the other", bob, "match.submitTurn", Turn(match, {{"rounds", {first}}, {"resign", ann.id}}),
         NotYourTurn},
        // The game reads keys in any case and a number or a text as a flag, so these are what it would see.
        {"the other's turn played as a number", bob, "match.submitTurn",
         Turn(match, {{"rounds", {first, round(With(turn(ann, false), {{"played", 1}}), turn(bob, true))}}}),
         NotYourTurn},
        {"the other's turn played under another spelling", bob, "match.submitTurn",
         Turn(match, {{"rounds", {first, round(With(turn(ann, false), {{"Played", true}}), turn(bob, true))}}}),
         Malformed},
        {"a turn in the other's name under another spelling", bob, "match.submitTurn",
         Turn(match, {{"rounds", {first, round(With(turn(bob, true), {{"UserId", ann.id}}), turn(bob, true))}}}),
         Malformed},
        {"the rounds twice", bob, "match.submitTurn",
         Turn(match, {{"rounds", {first}}, {"Rounds", {round(forOther, turn(bob, true))}}}), Malformed},
        {"resigning for the other under another spelling", bob, "match.submitTurn",
         Turn(match, {{"rounds", {first}}, {"Resign", ann.id}}), Malformed},
        // Play ends a match once its rounds are over, so these would end it for both.
        {"a match made shorter", bob, "match.submitTurn", Turn(match, {{"rounds", {first}}, {"totalRound", nullptr}}),
         NotYourTurn},
        {"a match made a tournament's", bob, "match.submitTurn",
         Turn(match, {{"rounds", {round(turn(ann, true), turn(bob, true))}}, {"IsTournamentMatch", "true"}}),
         NotYourTurn},
        {"a round without the other's turn", bob, "match.submitTurn",
         Turn(match, {{"rounds", {first, Json{{"players", {turn(bob, true)}}}}}}), NotYourTurn},
        {"a challenge that the other has already lost", eve, "match.create",
         With(Turn(match, {{"rounds", {round(turn(eve, true), turn(bob, true))}}}),
              {{"opponents", {{{"id", eve.id}}, {{"id", bob.id}}}}, {"nextPlayer", bob.id}}),
         NotYourTurn},
    });
}

TEST_F(RefusalsTest, BadInputIsRefusedAndChangesNothing) {
    // A complete submission that serves as the base for match.create as well as for
    // match.submitTurn.
    const Json turn = Turn(ann.Challenge(bob));
    const Json score{{"leaderboardId", "GlobalHighScore"}, {"score", 1}, {"data", none}};
    const Json upload{
        {"cloudPath", "a/"}, {"cloudFilename", "b"}, {"shareable", true}, {"replaceIfExists", true}, {"content", ""}};

    // The score ~0ULL is 18446744073709551615, above the largest signed 64-bit number,
    // 9223372036854775807. The huge body has maxRequestBytes letters in one value, so the Json
    // around them takes it over the limit.
    ExpectRefused({
        {"an unknown operation", ann, "account.promote", none, NotFound},
        {"a list as arguments", ann, "time.read", Json::array(), Malformed},
        {"a missing argument", ann, "account.updateName", none, Malformed},
        {"a mistyped argument", ann, "account.updateName", {{"playerName", 7}}, Malformed},
        {"a long name", ann, "account.updateName", {{"playerName", std::string(1000, 'a')}}, TooLarge},
        {"a huge body", ann, "time.read", {{"x", std::string(maxRequestBytes, 'a')}}, TooLarge},
        {"a short anonymous id",
         ann,
         "account.authenticateAnonymous",
         {{"anonymousId", ""}, {"createIfMissing", true}},
         Malformed},
        {"an unknown entity type", ann, "singleton.read", {{"entityType", "wallet"}}, Malformed},
        {"an unknown opponent", ann, "match.create", With(turn, {{"opponents", {{{"id", "nobody"}}}}}), NotFound},
        {"an opponent without id", ann, "match.create", With(turn, {{"opponents", {1, 2}}}), Malformed},
        {"no opponent", ann, "match.create", With(turn, {{"opponents", Json::array()}}), Malformed},
        {"no summary", ann, "match.submitTurn", With(turn, {{"summary", nullptr}}), Malformed},
        {"an unknown board", ann, "leaderboard.postScore", With(score, {{"leaderboardId", "x"}}), NotFound},
        {"a score beyond 64 bits", ann, "leaderboard.postScore", With(score, {{"score", ~0ULL}}), Malformed},
        {"an endless page", ann, "leaderboard.readPage", With(score, {{"from", 0}, {"to", 5000}}), Malformed},
        {"a number as friend", ann, "friend.add", {{"profileIds", {bob.id, 3}}}, Malformed},
        {"a climbing file name", ann, "file.upload", With(upload, {{"cloudFilename", "../b"}}), Malformed},
        {"damaged content", ann, "file.upload", With(upload, {{"content", "%%%"}}), Malformed},
    });

    // The brackets balance, so this is well-formed JSON, but 200,000 levels deep. Code that calls
    // itself once per level could run out of stack on it.
    const std::string deep = R"({"attributes":{"a":)" + std::string(200'000, '[') + std::string(200'000, ']') + "}}";
    for (const std::string& body : {std::string("{\"attributes\":"), std::string("{\"a\":\"\xff\"}"), deep}) {
        // The app and Ann's session are the right ones, so the 400 is down to the body: cut short,
        // not valid UTF-8, or nested too deep.
        EXPECT_EQ(
            server->Handle(BackendProtocol::Request(testApp, "account.updateAttributes", body, ann.session)).status,
            400);
    }
}

TEST_F(RefusalsTest, TheContentHostServesOnlyFilesInsideItsFolders) {
    // Each file holds its own path as content, so a reply tells which one was served. The name
    // update exists in both folders to show which of them goes first.
    for (const char* name : {"shipped/avatar/A B.png", "shipped/update", "data/content/update", "shipped/.hidden"}) {
        std::filesystem::create_directories((folder.Path() / name).parent_path());
        std::ofstream(folder.Path() / name) << name;
    }
    const auto get = [&](const std::string& path) { return server->Handle({.url = "http://host/content/" + path}); };

    // The escape %20 becomes a space, and the query after the question mark is not part of the
    // file name.
    EXPECT_EQ(get("avatar/A%20B.png?v=2").body, "shipped/avatar/A B.png");
    // A file in data/content takes the place of the shipped one with the same name.
    EXPECT_EQ(get("update").body, "data/content/update");
    // The plain climbing path would lead from shipped to the database, the escaped one from
    // data/content. Cut at its zero byte, update%00.png would name a file that exists. Joining an
    // absolute path to a folder with std::filesystem drops the folder, so the full path would
    // reach the database too. A name of 5000 letters is longer than common file systems allow and
    // must still end in a plain 404.
    for (const std::string& path : std::vector<std::string>{
             "", "missing", "avatar", ".hidden", "../data/backend.sqlite", "%2e%2e%2fbackend.sqlite", "update%00.png",
             (folder.Path() / "data/backend.sqlite").string(), std::string(5000, 'a')}) {
        EXPECT_EQ(get(path).status, 404) << path;
    }
}

} // namespace
} // namespace plinkary::server

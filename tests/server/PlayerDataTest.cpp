/*
 * Checks what the server stores for players outside their matches: versioned records, scores,
 * friends, events, push messages and files. The tests write through one of the fixture's callers
 * and read back through the same or another one, or from a dump, which shows both what was kept
 * and who gets to see it. Within a test the order of calls matters, as later expectations build on
 * earlier writes.
 */
#include "server/ServerFixture.h"

namespace plinkary::server {
namespace {

using PlayerDataTest = ServerFixture;

TEST_F(PlayerDataTest, SingletonsCountTheirVersionsAndKeepTheirMemberOrder) {
    EXPECT_TRUE(ann.Do("singleton.read", {{"entityType", "profile"}}).is_null());
    EXPECT_EQ(ann.Store("profile", {{"a", 1}})["data"]["version"], 1);
    EXPECT_EQ(ann.Store("profile", {{"z", "é'\"--"}, {"@type@", 2}}, 1)["data"]["version"], 2);
    // The write before this one raised the version to 2, so a write based on version 1 is stale
    // and must leave the record as it was.
    EXPECT_EQ(Reason(ann.Store("profile", {{"a", 3}}, 1)), BackendReason::VersionMismatch);

    const Json entity = ann.Do("singleton.read", {{"entityType", "profile"}});
    EXPECT_EQ(entity["version"], 2);
    // Sorted keys would put @type@ before z, so the exact text shows that the order of writing
    // survives, along with the quotes and dashes.
    EXPECT_EQ(entity["data"].dump(), R"({"z":"é'\"--","@type@":2})");
}

TEST_F(PlayerDataTest, OthersReadOnlyTheSummary) {
    for (const char* type : {"profile", "summary", "inventory_delta"}) {
        ann.Store(type, {{"from", type}});
    }
    const Json entities = bob.Do("singleton.readShared", {{"profileId", ann.id}})["entities"];
    ASSERT_EQ(entities.size(), 1u);
    EXPECT_EQ(entities[0]["entityType"], "summary");
    EXPECT_EQ(entities[0]["data"]["from"], "summary");
    // Naming Ann's profile in the ordinary read gives Bob nothing of hers either.
    EXPECT_TRUE(bob.Do("singleton.read", {{"entityType", "profile"}, {"profileId", ann.id}}).is_null());
}

TEST_F(PlayerDataTest, TheVersusBoardKeepsTheLatestScoreAndTheTimeTrialBoardsTheBest) {
    for (const auto& [board, leader, annsScore] : {std::tuple{"GlobalHighScore", "Bob", 10},
                                                   {"GlobalTimeTrialHighScore", "Ann", 30},
                                                   {"GlobalTimeTrialHighScoreNew", "Ann", 30}}) {
        // If the latest score counts, the board reads Bob 20, Ann 10, Eve 5. If the best counts,
        // it reads Ann 30, Bob 20, Eve 5.
        for (const auto& [player, score] : {std::pair{ann, 30}, {bob, 20}, {ann, 10}, {eve, 5}}) {
            player.Do("leaderboard.postScore", {{"leaderboardId", board}, {"score", score}, {"data", {{"at", score}}}});
        }
        const Json top = eve.Do("leaderboard.readPage", {{"leaderboardId", board}, {"from", 0}, {"to", 1}});
        ASSERT_EQ(top["leaderboard"].size(), 2u) << board;
        EXPECT_EQ(top["leaderboard"][0]["name"], leader) << board;
        // Bob's 20 lies between Ann's two possible scores, so 30 puts her first and 10 second. The
        // data must come from the same post as the score.
        const Json anns = top["leaderboard"][annsScore > 20 ? 0 : 1];
        EXPECT_EQ(anns["score"], annsScore) << board;
        EXPECT_EQ(anns["data"]["at"], annsScore) << board;

        // A page may reach past the end of the board. Eve is third, with an index counted from 0
        // and a rank counted from 1.
        const Json rest = eve.Do("leaderboard.readPage", {{"leaderboardId", board}, {"from", 2}, {"to", 99}});
        EXPECT_EQ(rest["leaderboard"][0]["index"], 2);
        EXPECT_EQ(rest["leaderboard"][0]["rank"], 3);
    }
}

TEST_F(PlayerDataTest, FriendshipIsMutualAndSkipsBots) {
    const Json identity = ann.SignIn("ann");
    ann.Do("account.attachIdentity", identity);
    EXPECT_EQ(bob.Do("friend.findBySocialId", {{"socialId", identity["userId"]}})["playerId"], ann.id);

    // The bot, Ann herself and the second mention of Bob drop out, which leaves one friend.
    ann.Do("friend.add", {{"profileIds", {bob.id, "bot_7", ann.id, bob.id}}});

    EXPECT_EQ(ann.Do("friend.list")["friends"],
              Json::array({{{"playerId", bob.id}, {"name", "Bob"}, {"pictureUrl", ""}}}));
    // Bob added nobody, so this entry comes from Ann's request.
    EXPECT_EQ(bob.Do("friend.list")["friends"][0]["externalData"]["externalId"], identity["userId"]);
}

TEST_F(PlayerDataTest, AnEventReachesOnlyItsRecipientAndNamesItsTrueSender) {
    const Json sent = ann.Do(
        "event.send",
        {{"toProfileId", bob.id}, {"fromPlayerId", eve.id}, {"eventType", "FriendRequest"}, {"data", {{"name", "A"}}}});
    EXPECT_TRUE(ann.Do("event.list")["incoming_events"].empty());
    const Json event = bob.Do("event.list")["incoming_events"][0];
    // The sender is the player who made the call, whatever fromPlayerId claims.
    EXPECT_EQ(event["fromPlayerId"], ann.id);
    EXPECT_EQ(event["eventData"]["name"], "A");
    EXPECT_TRUE(event["createdAt"].is_string());

    bob.Do("event.update", {{"evId", sent["evId"]}, {"data", Json::object()}});
    EXPECT_EQ(bob.Do("event.list")["incoming_events"][0]["eventData"], Json::object());
    bob.Do("event.delete", sent);
    EXPECT_TRUE(bob.Do("event.list")["incoming_events"].empty());
}

TEST_F(PlayerDataTest, ADeviceCollectsItsPlayersNewestPushMessagesOnce) {
    const Json device{{"platform", "Android"}, {"token", "phone"}};
    const auto push = [&](int number) {
        ann.Do("push.send",
               {{"toProfileId", bob.id}, {"alertContent", Json::object()}, {"customData", {{"n", number}}}});
    };
    const auto collect = [&] { return bob.Do("push.collect", device)["messages"]; };
    bob.Do("push.register", device);
    for (int number = 1; number <= 25; ++number) {
        push(number);
    }
    const Json messages = collect();
    // Of the 25 messages the newest 20 are kept, numbers 6 to 25, with the latest at the end.
    ASSERT_EQ(messages.size(), 20u);
    EXPECT_EQ(messages.back()["customData"]["n"], 25);
    EXPECT_TRUE(collect().empty());

    bob.Do("push.deregisterAll");
    // Sent while Bob has no device registered, so it is lost and does not turn up after the next
    // registration either.
    push(26);
    EXPECT_TRUE(collect().empty());

    // As the game does after each login: what came before it still arrives.
    bob.Do("push.register", device);
    push(27);
    bob.Do("push.deregisterAll");
    bob.Do("push.register", device);
    EXPECT_EQ(collect(), Json::array({{{"alertContent", Json::object()}, {"customData", {{"n", 27}}}}}));

    push(28);
    EXPECT_TRUE(eve.Do("push.collect", device)["messages"].empty());
    // A device belongs to one player at a time: once Eve registers it, Bob collects nothing from
    // it, not even message 28.
    eve.Do("push.register", device);
    EXPECT_TRUE(collect().empty());
}

TEST_F(PlayerDataTest, AnUploadReplacesAFileOnlyWhenAskedTo) {
    Json upload{{"cloudPath", "word_list/"},
                {"cloudFilename", "fruit.csv"},
                {"shareable", true},
                {"replaceIfExists", false},
                {"content", "b25l"}};
    ann.Do("file.upload", upload);
    upload["content"] = "dHdv";
    EXPECT_EQ(Reason(ann.Try("file.upload", upload)), BackendReason::FileExists);
    // Content is sent as Base64 and stored decoded. The refused upload has left the first content
    // in place.
    EXPECT_EQ(Dump()["files"][0]["content"], "one");

    upload["replaceIfExists"] = true;
    ann.Do("file.upload", upload);
    EXPECT_EQ(Dump()["files"][0]["content"], "two");
}

} // namespace
} // namespace plinkary::server

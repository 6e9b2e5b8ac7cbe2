#include "server/ServerFixture.h"

namespace plinkary::server {
namespace {

using MatchesTest = ServerFixture;

TEST_F(MatchesTest, TurnsTravelBetweenThePlayers) {
    const Json created = ann.Challenge(bob, {{"round", 1}});
    EXPECT_EQ(created["ownerId"], ann.id);
    EXPECT_EQ(created["status"]["currentPlayer"], bob.id);
    ASSERT_EQ(created["players"].size(), 2u);
    EXPECT_EQ(created["players"][1]["playerName"], "Bob");
    EXPECT_EQ(bob.Do("match.list")["results"], Json::array({created}));
    EXPECT_TRUE(eve.Do("match.list")["results"].empty());

    const Json answered = bob.Do("match.submitTurn", Turn(created, {{"round", 2}}));
    EXPECT_EQ(answered["version"], created["version"].get<int>() + 1);
    EXPECT_EQ(ann.Do("match.list")["results"][0]["summary"]["round"], 2);
}

TEST_F(MatchesTest, AResignationOutOfTurnMakesTheOpponentsVersionStale) {
    const Json match = ann.Challenge(bob);
    ann.Do("match.submitTurn", Turn(match, {{"resign", ann.id}}));

    EXPECT_EQ(Reason(bob.Try("match.submitTurn", Turn(match))), BackendReason::VersionMismatch);
    EXPECT_EQ(bob.Do("match.list")["results"][0]["summary"]["resign"], ann.id);
}

TEST_F(MatchesTest, TheOpponentStillGetsTheLastTurnOfACompletedMatch) {
    const Json match = ann.Do("match.submitTurn", Turn(ann.Challenge(bob), {{"over", true}}));
    const Json completed = ann.Do("match.complete", match);
    EXPECT_EQ(ann.Do("match.complete", match), completed);
    EXPECT_TRUE(ann.Do("match.list")["results"].empty());

    const Json last = bob.Do("match.list")["results"][0];
    EXPECT_EQ(last["summary"]["over"], true);
    EXPECT_EQ(Reason(bob.Try("match.submitTurn", Turn(last))), BackendReason::MatchCompleted);
    bob.Do("match.complete", last);
    EXPECT_TRUE(bob.Do("match.list")["results"].empty());
}

TEST_F(MatchesTest, ARepeatedCreationStartsOneMatchAndEitherPlayerCanDeleteIt) {
    const Json match = ann.Challenge(bob, {{"id", "m1"}});
    EXPECT_EQ(ann.Challenge(bob, {{"id", "m1"}}), match);
    EXPECT_NE(eve.Challenge(bob, {{"id", "m1"}})["matchId"], match["matchId"]);

    bob.Do("match.delete", match);
    EXPECT_TRUE(ann.Do("match.list")["results"].empty());
}

TEST_F(MatchesTest, MatchmakingFindsOtherWillingPlayersWithAllTheAttributes) {
    const Json wanted{{"player_rank", "Rank_1"}, {"player_lang_code", "French"}};
    const Caller unwilling = Guest("Una");
    for (const Caller& player : {ann, bob, eve, unwilling}) {
        player.Do("account.updateAttributes", {{"attributes", wanted}});
    }
    for (const Caller& player : {ann, bob, eve}) {
        player.Do("matchmaking.enable");
    }
    eve.Do("account.updateAttributes", {{"attributes", {{"player_rank", "Rank_1"}}}});

    const auto find = [&](const Json& attributes, int most) {
        return ann.Do("matchmaking.findPlayers", {{"attributes", attributes}, {"maxMatches", most}})["matchesFound"];
    };
    EXPECT_EQ(find(wanted, 3), Json::array({{{"playerId", bob.id}, {"playerName", "Bob"}, {"pictureUrl", ""}}}));
    EXPECT_EQ(find(Json::object(), 3).size(), 2u);
    EXPECT_EQ(find(Json::object(), 1).size(), 1u);
    EXPECT_TRUE(find({{"player_rank", "Rank_2"}}, 3).empty());
}

} // namespace
} // namespace plinkary::server

/*
 * Plays matches between the fixture's callers and checks what the server keeps, merges or refuses.
 * A match goes from its creation through match.submitTurn to match.complete or match.delete, and
 * the reply of one step is passed to Turn to build the next, because a turn made from an older
 * version is refused. Many expectations rest on the summary, whose rounds say who has played and
 * so whose move it is.
 */
#include "server/ServerFixture.h"

namespace plinkary::server {
namespace {

using MatchesTest = ServerFixture;

// Replaces whole values at the top level, so a nested object in changes takes the place of the old
// one and is not merged into it. The arguments come by value, and the caller's own Json stays as
// it was.
Json With(Json arguments, const Json& changes) {
    arguments.update(changes);
    return arguments;
}

TEST_F(MatchesTest, TurnsTravelBetweenThePlayers) {
    const Json created = ann.Challenge(bob, {{"round", 1}});
    EXPECT_EQ(created["ownerId"], ann.id);
    EXPECT_EQ(created["status"]["currentPlayer"], bob.id);
    ASSERT_EQ(created["players"].size(), 2u);
    EXPECT_EQ(created["players"][1]["playerName"], "Bob");
    // Compares the entire match, so the list must return the same fields and version as the
    // creation did.
    EXPECT_EQ(bob.Do("match.list")["results"], Json::array({created}));
    EXPECT_TRUE(eve.Do("match.list")["results"].empty());

    const Json answered = bob.Do("match.submitTurn", Turn(created, {{"round", 2}}));
    EXPECT_EQ(answered["version"], created["version"].get<int>() + 1);
    EXPECT_EQ(ann.Do("match.list")["results"][0]["summary"]["round"], 2);
}

TEST_F(MatchesTest, AResignationOutOfTurnMakesTheOpponentsVersionStale) {
    const Json match = ann.Challenge(bob);
    // After the challenge it is Bob's move, yet Ann may resign. That raises the version, so a turn
    // that Bob builds from the older match is refused.
    ann.Do("match.submitTurn", Turn(match, {{"resign", ann.id}}));

    EXPECT_EQ(Reason(bob.Try("match.submitTurn", Turn(match))), BackendReason::VersionMismatch);
    EXPECT_EQ(bob.Do("match.list")["results"][0]["summary"]["resign"], ann.id);
}

/// A round as the game writes it: one turn for each player, in the match's order.
Json Round(std::initializer_list<std::pair<const Caller*, bool>> turns) {
    Json players = Json::array();
    for (const auto& [player, played] : turns) {
        players.push_back({{"userId", player->id}, {"played", played}});
    }
    return {{"players", std::move(players)}};
}

TEST_F(MatchesTest, TheOpponentStillGetsTheLastTurnOfACompletedMatch) {
    const Json challenge = ann.Challenge(bob, {{"ownerId", ann.id}, {"totalRound", 1}});
    const Json bobsTurn{{"ownerId", ann.id}, {"totalRound", 1}, {"rounds", {Round({{&ann, false}, {&bob, true}})}}};
    const Json over{{"ownerId", ann.id}, {"totalRound", 1}, {"rounds", {Round({{&ann, true}, {&bob, true}})}}};
    // The inner call is Bob's turn, and its reply carries the raised version that Ann's closing
    // turn needs. Built from challenge, her turn would be stale.
    const Json match =
        ann.Do("match.submitTurn",
               Turn(bob.Do("match.submitTurn", With(Turn(challenge, bobsTurn), {{"nextPlayer", ann.id}})), over));
    const Json completed = ann.Do("match.complete", match);
    // Completing twice gives the same reply, so a caller who lost the first answer can repeat the
    // request.
    EXPECT_EQ(ann.Do("match.complete", match), completed);
    EXPECT_TRUE(ann.Do("match.list")["results"].empty());

    const Json last = bob.Do("match.list")["results"][0];
    EXPECT_EQ(last["summary"], over);
    // The finished match stays in Bob's list with its final summary until he completes it himself,
    // but it takes no further turn.
    EXPECT_EQ(Reason(bob.Try("match.submitTurn", Turn(last))), BackendReason::MatchCompleted);
    bob.Do("match.complete", last);
    EXPECT_TRUE(bob.Do("match.list")["results"].empty());
}

TEST_F(MatchesTest, ARepeatedCreationStartsOneMatchAndEachPlayerDeletesItFromTheirOwnList) {
    const Json match = ann.Challenge(bob, {{"id", "m1"}});
    EXPECT_EQ(ann.Challenge(bob, {{"id", "m1"}}), match);
    // The id counts per creator: a repeat by Ann finds her first match, while Eve's m1 becomes
    // another.
    EXPECT_NE(eve.Challenge(bob, {{"id", "m1"}})["matchId"], match["matchId"]);

    bob.Do("match.delete", match);
    // The one left is Eve's match against Bob.
    EXPECT_EQ(bob.Do("match.list")["results"].size(), 1u);
    EXPECT_EQ(ann.Do("match.list")["results"], Json::array({match}));

    ann.Do("match.delete", match);
    EXPECT_TRUE(ann.Do("match.list")["results"].empty());
    // Once both players have deleted it, Ann's match leaves the store too, and Eve's remains.
    EXPECT_EQ(Dump()["matches"].size(), 1u);
}

TEST_F(MatchesTest, ATurnKeepsWhatTheOtherPlayerHasPlayed) {
    const auto round = [](const Json& first, const Json& second) { return Json{{"players", {first, second}}}; };
    const Json annsTurn{{"userId", ann.id}, {"played", true}, {"answers", {"apple"}}};
    const Json bobsTurn{{"userId", bob.id}, {"played", true}, {"answers", {"pear"}}};
    const Json match = ann.Challenge(bob, {{"rounds", {round(annsTurn, {{"userId", bob.id}, {"played", false}})}}});

    Json rewritten = annsTurn;
    // Bob's summary blanks Ann's answers. His turn is accepted all the same, but her stored apple
    // is kept and just his own part, with pear, is taken over.
    rewritten["answers"] = Json::array();
    const Json next = bob.Do("match.submitTurn", Turn(match, {{"rounds", {round(rewritten, bobsTurn)}}}));

    EXPECT_EQ(next["summary"]["rounds"][0], round(annsTurn, bobsTurn));
}

// Once the other player has played a round, its answers are known to the caller, whose own turn there stays as it was.
TEST_F(MatchesTest, AnOwnTurnStaysAsItWasOnceTheOtherPlayerHasPlayedItsRound) {
    const auto summary = [&](std::initializer_list<Json> rounds) {
        return Json{{"ownerId", ann.id}, {"totalRound", 3}, {"rounds", rounds}};
    };
    const auto round = [](const Json& first, const Json& second) { return Json{{"players", {first, second}}}; };
    const Json annsTurn{{"userId", ann.id}, {"played", true}, {"answers", {"apple"}}};
    const Json annWaits{{"userId", ann.id}, {"played", false}};
    const Json bobsTurn{{"userId", bob.id}, {"played", true}, {"answers", {"pear"}}};
    const Json match = ann.Challenge(bob, summary({round(annsTurn, {{"userId", bob.id}, {"played", false}})}));
    // Bob finishes the first round and opens the second, in which Ann has yet to play.
    const Json answered =
        bob.Do("match.submitTurn", With(Turn(match, summary({round(annsTurn, bobsTurn), round(annWaits, bobsTurn)})),
                                        {{"nextPlayer", ann.id}}));

    Json better = annsTurn;
    // Ann sends better answers for both rounds. In the first she had played and Bob has since, so
    // apple stands. In the second she had not played yet, so all three answers are accepted
    // although Bob's turn is already there.
    better["answers"] = {"apple", "pear", "plum"};
    const Json next =
        ann.Do("match.submitTurn", Turn(answered, summary({round(better, bobsTurn), round(better, bobsTurn)})));
    EXPECT_EQ(next["summary"]["rounds"][0], round(annsTurn, bobsTurn));
    EXPECT_EQ(next["summary"]["rounds"][1], round(better, bobsTurn));
}

TEST_F(MatchesTest, AMatchCompletedWhileItIsPlayedEndsOnlyForTheCallerUntilItIsAbandoned) {
    const Json played = ann.Challenge(bob);
    // Bob is to move, so Ann's completion takes the match off her own list and he can still play
    // his turn.
    ann.Do("match.complete", played);
    EXPECT_TRUE(ann.Do("match.list")["results"].empty());
    const Json afterTurn = bob.Do("match.submitTurn", With(Turn(played), {{"nextPlayer", ann.id}}));
    EXPECT_EQ(afterTurn["status"]["status"], "open");

    const Json left = bob.Challenge(ann);
    // This time Ann is to move and lets eight days go by, so Bob's completion ends the match for
    // her as well.
    now += std::chrono::days(8);
    ann.LogIn("Ann");
    bob.LogIn("Bob");
    bob.Do("match.complete", left);
    const Json completed = ann.Do("match.list")["results"][0];
    EXPECT_EQ(completed["status"]["status"], "completed");
    EXPECT_EQ(Reason(ann.Try("match.submitTurn", Turn(completed))), BackendReason::MatchCompleted);
}

TEST_F(MatchesTest, ATurnThatNamesNoNextPlayerEndsNoMatchThatTheSummarySaysGoesOn) {
    const Json firstRound = Round({{&ann, true}, {&bob, false}});
    const Json match = ann.Challenge(bob, {{"ownerId", ann.id}, {"rounds", {firstRound}}});
    // Bob opens the second round, which Ann is to answer, and names nobody.
    const Json running{{"ownerId", ann.id},
                       {"rounds", {Round({{&ann, true}, {&bob, true}}), Round({{&ann, false}, {&bob, true}})}}};
    const Json named = bob.Do("match.submitTurn", Turn(match, running));

    const Json before = Dump();
    // The summary still waits for Ann in the second round, so she has the move and cannot complete
    // the match. Bob, who is waiting, can do so, and that ends it for him alone.
    EXPECT_EQ(Reason(ann.Try("match.complete", named)), BackendReason::NotYourTurn);
    EXPECT_EQ(Dump(), before);
    bob.Do("match.complete", named);
    EXPECT_TRUE(bob.Do("match.list")["results"].empty());

    const Json waiting = ann.Do("match.list")["results"][0];
    EXPECT_EQ(waiting["status"]["status"], "open");
    // Bob's leaving must not keep Ann from submitting her turn.
    ann.Do("match.submitTurn", With(Turn(waiting, running), {{"nextPlayer", bob.id}}));
}

TEST_F(MatchesTest, ATurnNamesThePlayerTheSummaryWaitsFor) {
    const Json match = ann.Challenge(bob, {{"ownerId", ann.id}, {"rounds", {Round({{&ann, true}, {&bob, false}})}}});
    const Json running{{"ownerId", ann.id},
                       {"rounds", {Round({{&ann, true}, {&bob, true}}), Round({{&ann, false}, {&bob, true}})}}};
    const Json before = Dump();
    // Naming himself would keep the move and lock Ann out until the match counted as abandoned by her.
    EXPECT_EQ(Reason(bob.Try("match.submitTurn", With(Turn(match, running), {{"nextPlayer", bob.id}}))),
              BackendReason::NotYourTurn);
    EXPECT_EQ(Dump(), before);
    // Nor may a summary that waits for nobody, without an owner or unreadable, leave the creator the move.
    for (const Json& summary :
         {Json{{"ownerId", ann.id}, {"rounds", {Round({{&ann, true}, {&bob, false}})}}},
          Json{{"rounds", {Round({{&ann, true}, {&bob, false}})}}}, Json{{"ownerId", ann.id}, {"rounds", "none"}}}) {
        // The first summary waits for Bob, the second has no ownerId and the third has a text
        // where the rounds belong. With none of them may Ann name herself.
        EXPECT_EQ(Reason(ann.Try("match.create", {{"opponents", {{{"id", bob.id}}}},
                                                  {"nextPlayer", ann.id},
                                                  {"summary", summary},
                                                  {"matchState", Json::object()},
                                                  {"statistics", Json::object()}})),
                  BackendReason::NotYourTurn)
            << summary;
    }
    EXPECT_EQ(Dump(), before);
    // The same turn goes through once it names Ann, so the name alone caused the refusal above.
    const Json next = bob.Do("match.submitTurn", With(Turn(match, running), {{"nextPlayer", ann.id}}));
    EXPECT_EQ(next["status"]["currentPlayer"], ann.id) << next;
}

TEST_F(MatchesTest, ARoundOpensOnlyOnceTheOneBeforeItIsOver) {
    const Json firstRound = Round({{&ann, true}, {&bob, false}});
    const Json bothPlayed = Round({{&ann, true}, {&bob, true}});
    const Json opened = Round({{&ann, false}, {&bob, true}});
    const auto summary = [this](const std::vector<Json>& rounds) {
        return Json{{"ownerId", ann.id}, {"totalRound", 2}, {"rounds", rounds}};
    };
    const Json match = ann.Challenge(bob, summary({firstRound}));
    const Json before = Dump();
    // The devices play the last round only, so rounds left open behind it would wait for ever.
    for (const Json& skipping : {summary({firstRound, opened}), summary({bothPlayed, opened, opened})}) {
        // In the first summary Bob's half of round one is still open when round two begins. In the
        // second, round one is over, but round two still waits for Ann when a third begins, which
        // is also one more than the totalRound of 2.
        EXPECT_EQ(Reason(bob.Try("match.submitTurn", Turn(match, skipping))), BackendReason::NotYourTurn) << skipping;
    }
    // A creation is held to the same rule: here two rounds wait for Bob at once.
    EXPECT_EQ(Reason(ann.Try("match.create", {{"opponents", {{{"id", bob.id}}}},
                                              {"nextPlayer", bob.id},
                                              {"summary", summary({firstRound, firstRound})},
                                              {"matchState", Json::object()},
                                              {"statistics", Json::object()}})),
              BackendReason::NotYourTurn);
    EXPECT_EQ(Dump(), before);

    // In the right order Bob closes round one and opens round two in a single turn, and Ann then
    // closes round two.
    const Json next = bob.Do("match.submitTurn", Turn(match, summary({bothPlayed, opened})));
    ann.Do("match.submitTurn", Turn(next, summary({bothPlayed, bothPlayed})));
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
    // The update replaces the attributes as a whole, so Eve keeps her rank but no longer has a
    // language.
    eve.Do("account.updateAttributes", {{"attributes", {{"player_rank", "Rank_1"}}}});

    const auto find = [&](const Json& attributes, int most) {
        return ann.Do("matchmaking.findPlayers", {{"attributes", attributes}, {"maxMatches", most}})["matchesFound"];
    };
    // Ann is the one searching, Eve lacks the language and Una has not enabled matchmaking, which
    // leaves Bob.
    EXPECT_EQ(find(wanted, 3), Json::array({{{"playerId", bob.id}, {"playerName", "Bob"}, {"pictureUrl", ""}}}));
    // An empty set of attributes fits every willing player, here Bob and Eve, and a maxMatches of
    // 1 then cuts the two to one.
    EXPECT_EQ(find(Json::object(), 3).size(), 2u);
    EXPECT_EQ(find(Json::object(), 1).size(), 1u);
    EXPECT_TRUE(find({{"player_rank", "Rank_2"}}, 3).empty());
}

} // namespace
} // namespace plinkary::server

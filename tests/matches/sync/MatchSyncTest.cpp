/*
 * Plays matches between phones that share one backend, and checks that turns, results,
 * resignations and pushes arrive once and survive failed requests. PickUpPhone switches to a
 * player's phone, and what that player then sees in Match, Totals and DisplayMatches shows what
 * got through. A turn is normally two PlayTurn calls: the first completes the round the opponent
 * opened and sends nothing, the second opens the next round and submits. Faults counts the calls
 * by operation and can refuse or drop them.
 */
#include "backend/requests/MatchRequests.h"
#include "content/localization/LocalizationSystem.h"
#include "core/player/UserProfile.h"
#include "foundation/net/BackendProtocol.h"
#include "matches/notifications/MatchMessage.h"
#include "menus/sections/SectionHolder.h"
#include "platform/device/DeviceServices.h"
#include "platform/push/IPushMessaging.h"
#include "round/match/UserMatch.h"
#include "round/statistics/UserStatistic.h"
#include "support/game/MatchTest.h"
#include "ui/manager/UIManager.h"

namespace plinkary {
namespace {

/// Ada's phone is on, and Bob has an account.
class MatchSyncTest : public MatchTest {
protected:
    void SetUp() override {
        PickUpPhone("Bob");
        PickUpPhone("Ada");
    }

    /// Ada opens, Bob plays rounds 1 and 2, and Ada is to complete round 2.
    std::string StartMatch() {
        const std::string id = Challenge(Player("Bob"));
        PickUpPhone("Bob");
        PlayTurn(id, 1);
        PlayTurn(id, 1);
        PickUpPhone("Ada");
        return id;
    }

    // The refusal is used up by one call, so the repeat that follows can succeed.
    static void Refuse(const char* operation) { Faults().Refuse(operation, 500, BackendReason::Malformed); }
    const Statistic& Totals() { return *Saved<UserStatistic>().statistic; }
};

TEST_F(MatchSyncTest, TwoPlayersPlayFiveRoundsAndEachCountsTheMatchOnce) {
    const std::string id = Challenge(Player("Bob"), 5);
    EXPECT_EQ(Faults().Count("push.send"), 1);
    // Ada's challenge has opened round 1. Each pass completes one round and opens the next, so
    // these four passes leave only Bob's half of round 5.
    for (const auto& [name, score] : {std::pair{"Bob", 2}, {"Ada", 5}, {"Bob", 2}, {"Ada", 5}}) {
        PickUpPhone(name);
        PlayTurn(id, score);
        // Expecting 0 in every pass works because the counts start afresh when a phone is picked
        // up.
        EXPECT_EQ(Faults().Count("match.submitTurn"), 0) << "completing a round sends nothing";
        PlayTurn(id, score);
        EXPECT_EQ(Faults().Count("match.submitTurn"), 1);
    }
    PickUpPhone("Bob");
    PlayTurn(id, 2);
    const ScoreByPlayer scores = Match(id).GetTotalAnswerScore();
    Matches().InvokeCompleteMatch(Matches().FindMatch(id));
    EXPECT_EQ(Match(id).GetResult(), Result::Lose);
    EXPECT_EQ(Totals().losses, 1);
    // Five rounds at 2 points make 10, and a defeat adds no bonus.
    EXPECT_EQ(Totals().leaderboardScore, 10);

    // The first launch reports the completion; the second must neither report it nor count it
    // again, even though InvokeCompleteMatch runs both times.
    for (int launch = 0; launch < 2; ++launch) {
        PickUpPhone("Ada");
        EXPECT_EQ(Faults().Count("match.complete"), launch == 0 ? 1 : 0);
        Matches().InvokeCompleteMatch(Matches().FindMatch(id));
        EXPECT_EQ(Match(id).GetTotalAnswerScore(), scores);
        EXPECT_EQ(Totals().wins, 1);
        EXPECT_EQ(Totals().playedGame, 1);
        EXPECT_EQ(Totals().commonAnswers, 5);
        // Five rounds at 5 points, plus 30 for the win.
        EXPECT_EQ(Totals().leaderboardScore, 25 + 30);
    }
}

// The leaderboard takes the match's points plus a bonus by result, and hears of a match only when that total moves.
TEST_F(MatchSyncTest, EachTurnCarriesTheSendersRankToTheOpponent) {
    const std::string id = StartMatch();
    auto& me = *Saved<UserProfile>().profile;
    me.userExperience.currentRank = 4;
    me.userExperience.CheckRankAndExperience();
    // The rank has to be in the saved profile before the turn is played, since the turn is what
    // takes it to Bob.
    Saved<UserProfile>().Save();
    PlayTurn(id, 1);
    PlayTurn(id, 1);

    PickUpPhone("Bob");
    Fetch();
    EXPECT_EQ(Match(id).GetOpponentPlayer()->userExperience.currentRank, 4);
}

TEST_F(MatchSyncTest, ADrawPaysTheWinBonusAndAPointlessDefeatPostsNothing) {
    const std::string draw = Challenge(Player("Bob"), 3);
    const std::string defeat = Challenge(Player("Bob"), 1);
    for (const char* name : {"Bob", "Ada", "Bob", "Ada"}) {
        PickUpPhone(name);
        for (const std::string& id : {draw, defeat}) {
            // `name` is a C string, so one side is made a std::string to compare the text and not
            // the pointers.
            const int score = id == draw ? 3 : name == std::string("Ada") ? 1 : 0;
            PlayTurn(id, score);
            PlayTurn(id, score);
        }
    }
    PickUpPhone("Bob");
    PlayTurn(defeat, 0);
    Matches().InvokeCompleteMatch(Matches().FindMatch(defeat));
    EXPECT_EQ(Match(defeat).GetResult(), Result::Lose);
    EXPECT_EQ(Totals().leaderboardScore, 0);
    // Bob has 0 points and a defeat adds nothing, so his total does not move and there is nothing
    // to post.
    EXPECT_EQ(Faults().Count("leaderboard.postScore"), 0);

    PlayTurn(draw, 3);
    Matches().InvokeCompleteMatch(Matches().FindMatch(draw));
    EXPECT_EQ(Match(draw).GetResult(), Result::Draw);
    EXPECT_EQ(Totals().draws, 1);
    // 15 points plus the same 30 that a win pays.
    EXPECT_EQ(Totals().leaderboardScore, 5 * 3 + 30);
    EXPECT_EQ(Faults().Count("leaderboard.postScore"), 1);
}

TEST_F(MatchSyncTest, TurnsThatFailedAreSentAgainAtTheNextFetch) {
    Refuse("match.create");
    const std::string id = Challenge(Player("Bob"));
    ExpectText("Error");
    // Sends the refused creation again; otherwise Bob would have no match to play below.
    Fetch();

    PickUpPhone("Bob");
    PlayTurn(id, 1);
    Refuse("match.submitTurn");
    PlayTurn(id, 7);
    // Opens Bob's game again while the cloud still lacks the refused turn, so his saved copy is
    // ahead of the one that is fetched.
    PickUpPhone("Bob");
    EXPECT_EQ(Match(id).LastRound()->FindPlayer()->getScore(), 7) << "the older cloud copy must not win";

    // Ada can see the 7 only if Bob's phone sent the turn again when it was picked up.
    PickUpPhone("Ada");
    EXPECT_EQ(Match(id).LastRound()->FindOpponent()->getScore(), 7);
}

TEST_F(MatchSyncTest, ATurnThatIsStillOnItsWayIsNotSentTwice) {
    const std::string id = StartMatch();
    PlayTurn(id, 1);
    Faults().Drop("match.submitTurn");
    PlayTurn(id, 1);
    // Taken before the fetch, so that a second push to Bob would show as a difference.
    const int pushes = Faults().Count("push.send");

    // A refused turn is repeated at the next fetch, but this one has had no answer yet, so the
    // fetch must leave it alone and keep the turn with Bob.
    Fetch();
    EXPECT_EQ(Match(id).GetCurrentTurnPlayer(), Player("Bob").id);
    EXPECT_EQ(Faults().Count("push.send"), pushes);
    EXPECT_EQ(Faults().Count("match.submitTurn"), 1);
}

TEST_F(MatchSyncTest, ResigningRightAfterOnesOwnTurnReachesTheOpponent) {
    const std::string id = StartMatch();
    PlayTurn(id, 1);
    PlayTurn(id, 1);
    // Follows the turn without a wait, at a moment when it is Bob's move and no longer Ada's.
    Matches().ResignMatch(id);
    // Gives the resignation time to go out before the other phone is picked up.
    Wait(0.5s);

    PickUpPhone("Bob");
    EXPECT_EQ(Match(id).GetResult(), Result::Win);
}

TEST_F(MatchSyncTest, ALostResignationIsSentAgainAndTheWinnerKeepsTheirRounds) {
    const std::string id = Challenge(Player("Bob"));
    Refuse("match.submitTurn");
    Matches().ResignMatch(id);
    Wait(0.5s);

    PickUpPhone("Bob");
    // A single PlayTurn completes round 1 and submits nothing, so these 4 points are known only to
    // Bob's phone. They must still be there once Ada's resignation reaches him.
    PlayTurn(id, 4);
    PickUpPhone("Ada");
    EXPECT_EQ(Match(id).GetResult(), Result::Resign);

    PickUpPhone("Bob");
    EXPECT_EQ(Match(id).GetResult(), Result::Win);
    EXPECT_EQ(Match(id).GetTotalAnswerScore().at(Me().id), 4);
}

TEST_F(MatchSyncTest, ADeclineEndsTheMatchForTheChallengerAndAnAcceptanceSendsNothing) {
    const std::string declined = Challenge(Player("Bob"));
    const std::string accepted = Challenge(Player("Bob"));

    PickUpPhone("Bob");
    // Comes before the refusal is set up: had accepting sent a turn, the count below would be 3
    // and not 2.
    Matches().AcceptMatch(accepted);
    Refuse("match.submitTurn");
    Matches().RejectMatch(declined);
    Wait(0.5s);
    Fetch();
    // The first fetch repeats the refused decline; the second shows that a decline that got
    // through is not sent again.
    Fetch();
    EXPECT_EQ(Faults().Count("match.submitTurn"), 2) << "the refused one, and one repeat";
    EXPECT_EQ(Matches().DisplayMatches().GetAllMatchCount(), 1);
    EXPECT_EQ(Matches().DisplayMatches().UserTurnMatchs.at(0)->id, accepted);

    PickUpPhone("Ada");
    EXPECT_EQ(Match(declined).GetResult(), Result::Rejected);
    EXPECT_EQ(Matches().DisplayMatches().FinishedMatch.at(0)->id, declined);
    EXPECT_EQ(Matches().DisplayMatches().OpponentTurnMatch.at(0)->id, accepted);
}

TEST_F(MatchSyncTest, AnAbandonedMatchIsWonAndThenAgesOut) {
    const std::string id = StartMatch();
    PlayTurn(id, 1);
    PlayTurn(id, 1);
    // Bob never plays in this one, so it is to vanish instead of being won like the match he left
    // midway.
    const std::string neverAnswered = Challenge(Player("Bob"));

    PickUpPhone("Ada", TimeSpan::FromDays(8));
    EXPECT_EQ(Match(id).leaver, Player("Bob").id);
    EXPECT_EQ(Match(id).GetResult(), Result::Win);
    EXPECT_FALSE(Matches().FindMatch(neverAnswered));

    // Another eight days on, the finished match has to go from the local and the cloud lists
    // alike, and the fetch must not bring it back.
    PickUpPhone("Ada", TimeSpan::FromDays(8));
    Fetch();
    EXPECT_TRUE(Saved<UserMatch>().matches.empty());
    EXPECT_TRUE(Saved<UserMatch>().cloudMatches.empty());
}

TEST_F(MatchSyncTest, OnlyAMatchPushOfAPlayableVersionStartsAFetch) {
    const MatchPtr match = Matches().FindMatch(Challenge(Player("Bob")));
    const MatchMessage::Data playable = MatchMessage::ToOpponent(*match, Service<LocalizationSystem>()).ToData();
    // The text is written for its receiver: "You" is Bob, although Ada's phone makes it.
    EXPECT_EQ(playable.at("body"), "You 0 : 0 Ada");

    const auto fetchesAfter = [&](const char* key, const char* value) {
        // Changes one entry of a valid push, so that entry alone decides whether a fetch starts.
        PushMessage message{.data = playable};
        message.data[key] = value;
        // Only the difference counts, as the list has been fetched before.
        const int before = Faults().Count("match.list");
        DeviceServices::Get().pushMessaging->onMessageReceived.Emit(message);
        Wait(1s);
        return Faults().Count("match.list") - before;
    };
    EXPECT_EQ(fetchesAfter("system", "News"), 0);
    EXPECT_EQ(fetchesAfter("multiplayerVersion", "0"), 0);
    EXPECT_EQ(fetchesAfter("title", "Anything"), 1);
}

TEST_F(MatchSyncTest, APushIsToldAsTheMatchStandsAfterTheFetch) {
    const std::string id = Challenge(Player("Bob"));
    PickUpPhone("Bob");
    Fetch();
    PlayTurn(id, 0);
    PlayTurn(id, 0);
    // Built while it is Ada's turn and delivered only after the resignation, so its own title is
    // out of date by then.
    const MatchMessage::Data turn = MatchMessage::ToOpponent(Match(id), Service<LocalizationSystem>()).ToData();
    EXPECT_EQ(turn.at("title"), "It's your turn!");
    Matches().ResignMatch(id);
    Wait(0.5s);

    PickUpPhone("Ada");
    ASSERT_TRUE(Match(id).isOver());
    Service<UIManager>().Show<SectionHolder>();
    ExpectUi("Game.SectionHolder");
    // The turn's push comes after the resignation has been fetched, as pushes may.
    DeviceServices::Get().pushMessaging->onMessageReceived.Emit(PushMessage{.data = turn});
    bool toldATurn = false;
    bool toldTheEnd = false;
    // Looks at every frame and never stops early: a message may show only briefly, and the wrong
    // one could still come after the right one.
    for (int frame = 0; frame < 600; ++frame) {
        RunFrames();
        toldATurn = toldATurn || Sees("It's your turn!");
        toldTheEnd = toldTheEnd || Sees("Your match is over!");
    }
    EXPECT_FALSE(toldATurn) << "the match is over";
    EXPECT_TRUE(toldTheEnd) << "it is told as the match now stands";
}

TEST_F(MatchSyncTest, APeersBadMatchesSpoilNothing) {
    const std::string good = Challenge(Player("Bob"));
    // Holds on to Ada's match as a pattern for the bad ones after the phone has passed to Eve.
    const MatchPtr model = Matches().FindMatch(good);
    PickUpPhone("Eve");

    const std::function<void(MatchData&)> tamperings[] = {
        [](MatchData& match) { match.rounds.clear(); },
        [](MatchData& match) { match.rounds[0]->players.pop_back(); },
        [](MatchData& match) { match.totalRound = 0; },
        [](MatchData& match) { match.ownerId = "nobody"; },
        // The server refuses a resignation in another's name, so the sender resigns under the good match's id.
        [&](MatchData& match) { match.id = good, match.resign = Me().id; },
    };
    for (const auto& tamper : tamperings) {
        // Starts from a sound match in a category known to exist, so the tampering is all that is
        // wrong with it.
        const MatchPtr match = MatchData::CreateGameAndInitializeRound(
            model->rounds[0]->categoryId, {std::make_shared<Profile>(Me()), std::make_shared<Profile>(Player("Bob"))});
        match->ownerId = Me().id;
        tamper(*match);
        // The server has to accept each bad match, or Bob's phone would never meet it and the test
        // would prove nothing.
        ASSERT_TRUE(Send({std::make_shared<CreateMatchWithInitTurn>(match, Player("Bob").id)}));
    }
    // This one leaves Bob out of its summary.
    const Owner listener;
    CloudMatchData header;
    const MatchPtr foreign = model->Clone();
    foreign->id = "without Bob";
    // Nor may it carry turns that others have played.
    for (const RoundPtr& round : foreign->rounds) {
        for (const auto& turn : round->players) {
            turn->played = false;
            turn->answers.clear();
            turn->bonusScores.clear();
        }
    }
    // Read after the turns are cleared, which puts Ada back to opening round 1. The rewrite below
    // is sent from her phone for that reason.
    const std::string toMove = foreign->GetCurrentTurnPlayer();
    const auto creation = std::make_shared<CreateMatchWithInitTurn>(foreign, toMove);
    creation->OnSuccess.Connect(&listener, [&](const BC_MatchData& match) { header = match; });
    ASSERT_TRUE(Send({creation}));
    ASSERT_EQ(toMove, Player("Ada").id);
    PickUpPhone("Ada");
    foreign->players.pop_back();
    const auto rewrite = std::make_shared<SubmitTurn>(foreign, "", header.matchId, header.ownerId);
    // Carries over the version that the creation returned, so the rewrite applies to the copy the
    // server now holds.
    rewrite->version = header.version;
    ASSERT_TRUE(Send({rewrite}));

    PickUpPhone("Bob");
    Fetch();
    // Only the good match is left; it is still Ada's, and Eve's resignation under the same id has
    // not ended it.
    ASSERT_EQ(Saved<UserMatch>().matches.size(), 1U);
    EXPECT_EQ(Match(good).GetOpponentPlayer()->name, "Ada");
    EXPECT_FALSE(Match(good).isOver());
    EXPECT_EQ(Faults().Count("match.delete"), 1);
}

} // namespace
} // namespace plinkary

/*
 * Sends single requests to the test server and checks how they read replies, report failures and
 * carry a match's version from one write to the next. The fixture logs in two guests, builds a
 * match between them and creates it on the server. Signals are connected before a request is sent,
 * since they deliver their values while the batch runs. Faults replace, drop or refuse chosen
 * calls, so the failure paths run without a broken server.
 */
#include "backend/requests/LeaderboardRequests.h"
#include "backend/requests/MatchRequests.h"
#include "backend/requests/MatchmakingRequests.h"
#include "backend/requests/PushRequests.h"
#include "core/player/UserProfile.h"
#include "engine/device/SystemLanguage.h"
#include "platform/backend/IBackendClient.h"
#include "round/match/UserMatch.h"
#include "support/TestLog.h"
#include "support/game/OnlineGameTest.h"

namespace plinkary {
namespace {

class RequestsTest : public OnlineGameTest {
protected:
    /// Logs Ada in and out, then Bob in, and gives Ada.
    std::shared_ptr<Profile> MeetAda() {
        LogInAsGuest("Ada");
        // A copy, because after the log-out the current profile belongs to someone else.
        const auto ada = std::make_shared<Profile>(Me());
        LogOut();
        LogInAsGuest("Bob");
        return ada;
    }

    MatchPtr MatchAgainst(std::shared_ptr<Profile> opponent) {
        const MatchPtr match =
            MatchData::CreateGameAndInitializeRound("any", {std::make_shared<Profile>(Me()), std::move(opponent)});
        match->ownerId = Me().id;
        return match;
    }

    /// Makes the match on the server, with the player keeping the turn so that the server takes their writes.
    std::shared_ptr<CloudMatchData> Create(const MatchPtr& match) {
        BC_MatchData created;
        const auto create = std::make_shared<CreateMatchWithInitTurn>(match, Me().id);
        Capture(create->OnSuccess, created);
        // An ASSERT can't be used in a function that returns a value. If the request fails, the
        // test goes on with a header made from an empty reply.
        EXPECT_TRUE(Send({create}));
        return created.CreateCloudMatchData();
    }

    /// Keeps the first value that the signal carries in `value`.
    template <class T, class... Args>
    void Capture(Signal<Args...>& signal, T& value) {
        // Takes any signal with at least one argument and ignores the others. The value is held by
        // reference under the fixture's owner, so the caller's variable must exist for as long as
        // the signal can fire.
        signal.Connect(&owner, [&value](const T& first, const auto&...) { value = first; });
    }

    std::vector<BC_MatchData> ListMatches() {
        std::vector<BC_MatchData> matches;
        const auto find = std::make_shared<FindMatches>();
        Capture(find->OnSuccess, matches);
        EXPECT_TRUE(Send({find}));
        return matches;
    }

    Owner owner;
};

TEST_F(RequestsTest, EachWriteOfAMatchGivesTheVersionForTheNext) {
    const auto ada = MeetAda();
    const MatchPtr match = MatchAgainst(ada);
    const auto header = Create(match);
    // The summary update is given just the match, so the header has to be found here. The map
    // shares the object, so a version written to it by the update is the one that the turn below
    // reads.
    Saved<UserMatch>().cloudMatches[match->id] = header;

    ASSERT_TRUE(Send({std::make_shared<UpdateMatchSummaryData>(match)}));
    // Gives the turn a visible mark, which the list must show later.
    match->Resign(Me().id);
    BC_SubmitTurn submitted;
    const auto submit = std::make_shared<SubmitTurn>(match, "", header->matchId, header->ownerId);
    // Read after the summary update and before sending: that write came in between, so a version
    // noted earlier would be out of date.
    submit->version = header->version;
    Capture(submit->OnSuccess, submitted);
    ASSERT_TRUE(Send({submit}));

    const auto matches = ListMatches();
    ASSERT_EQ(matches.size(), 1u);
    // The reply to the turn carries the version after the write, not the one that was sent with
    // it.
    EXPECT_EQ(matches[0].version, submitted.version);
    EXPECT_EQ(matches[0].summary->resign, Me().id);
    EXPECT_EQ(matches[0].players.size(), 2u);

    // The order matters, as the match is completed before it is deleted and a batch runs its
    // requests in turn.
    EXPECT_TRUE(Send({std::make_shared<CompleteMatch>(header->ownerId, header->matchId),
                      std::make_shared<DeleteMatch>(header->ownerId, header->matchId)}));
    EXPECT_TRUE(ListMatches().empty());
}

TEST_F(RequestsTest, OneUnreadableMatchDoesNotSpoilTheList) {
    const auto ada = MeetAda();
    // Goes straight to the client, because the request class would write a proper summary. This
    // one is valid JSON, but has a number where the players belong. The doubled braces are fmt's
    // way to write single ones.
    Service<IBackendClient>().CreateMatchWithInitialTurn(fmt::format(R"([{{"platform":"BC","id":"{}"}}])", ada->id),
                                                         {.jsonSummary = R"({"rounds":[{"players":7}]})"}, {});
    ASSERT_TRUE(Send({std::make_shared<CreateMatchWithInitTurn>(MatchAgainst(ada), ada->id)}));

    const auto matches = ListMatches();
    EXPECT_EQ(matches.size(), 2u);
    // The unreadable match stays in the list with a null summary, so whoever reads the list has to
    // check for null.
    EXPECT_EQ(std::ranges::count(matches, nullptr, &BC_MatchData::summary), 1);
}

TEST_F(RequestsTest, APlayerWithoutAnIdFailsTheBatchWithoutACall) {
    LogInAsGuest();
    std::string error;
    const auto create = std::make_shared<CreateMatchWithInitTurn>(MatchAgainst(std::make_shared<Profile>()), "");
    Capture(create->OnFailure, error);
    EXPECT_FALSE(Send({create}));
    EXPECT_EQ(error, "Profile ID empty");
    // The empty id is noticed before anything is sent.
    EXPECT_EQ(Faults().Count("match.create"), 0);
}

TEST_F(RequestsTest, AnUnreadableReplyFailsTheRequestAndItsBatch) {
    LogInAsGuest();
    int failures = 0;
    // The failure signals differ in name and arguments, so each is passed as a pointer to member,
    // and a listener without parameters counts them all alike.
    const auto counted = [&](auto request, auto failureSignal) -> RequestPtr {
        ((*request).*failureSignal).Connect(&owner, [&] { ++failures; });
        return request;
    };
    const RequestList requests{
        counted(std::make_shared<FindMatches>(), &FindMatches::OnFailure),
        counted(std::make_shared<SubmitTurn>(std::make_shared<MatchData>(), "", "match", "owner"),
                &SubmitTurn::OnFailure),
        counted(std::make_shared<FindPlayer>(), &FindPlayer::onFindMatchFailed),
        counted(std::make_shared<FindPlayersUsingFilter>(PlayerAttributes()),
                &FindPlayersUsingFilter::onFindMatchFailed),
        counted(std::make_shared<GetLeaderboardPage>("GlobalHighScore", 0, 99), &GetLeaderboardPage::OnFailed),
    };
    for (const RequestPtr& request : requests) {
        // Matches the common path instead of one operation, so it answers whichever call the
        // request makes. The reply reports success, but its data is a text where the requests
        // expect something else. It is set again for each request.
        Faults().Answer("/dispatcherv2/", 200, R"({"status":200,"data":"?"})");
        EXPECT_FALSE(Send({request})) << request->ClassName();
    }
    // Five requests must give exactly five failures, so one that reported twice would be noticed
    // if the others reported once.
    EXPECT_EQ(failures, std::ssize(requests));
    EXPECT_TRUE(TestLog::TakeException("data"));
}

TEST_F(RequestsTest, ARankedSearchFindsItsLikeAndReportsEveryFailureItself) {
    const auto ada = MeetAda();
    std::vector<std::shared_ptr<Profile>> found;
    int reason = 0;
    const auto search = [&](SystemLanguage language) {
        const auto find =
            std::make_shared<FindPlayersUsingFilter>(PlayerAttributes::Of(ada->multiplayerVersion, "Rank_0", language));
        Capture(find->onFindMatchComplete, found);
        // The reason is the second argument, and Capture keeps just the first.
        find->onFindMatchFailed.Connect(&owner, [&](const std::string&, int reasonCode) { reason = reasonCode; });
        // The result is left aside, because the search tells its outcome through the two signals.
        Send({find});
    };

    // Ada is found under English below, so the language alone makes this search come back empty.
    search(SystemLanguage::French);
    EXPECT_EQ(reason, FindPlayersUsingFilter::ReasonOpponentNotFound);
    // Loses a single call, so the same search succeeds the next time.
    Faults().Drop("matchmaking.findPlayers");
    search(SystemLanguage::English);
    EXPECT_EQ(reason, BackendReason::Unreachable);
    search(SystemLanguage::English);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->id, ada->id);
    EXPECT_EQ(found[0]->name, "Ada");
}

TEST_F(RequestsTest, ATurnTheServerHasNoRoomToSaveIsKeptAndSentAgain) {
    const auto ada = MeetAda();
    const MatchPtr match = MatchAgainst(ada);
    const auto header = Create(match);
    match->Resign(Me().id);
    const auto submit = std::make_shared<SubmitTurn>(match, "", header->matchId, header->ownerId);
    submit->version = header->version;
    bool failed = false;
    submit->OnFailure.Connect(&owner, [&](const auto&...) { failed = true; });
    Faults().Refuse("match.submitTurn", 503, BackendReason::StorageFull);
    bool sent = false;
    // The batch is started directly, because the test has to act while it is still waiting for the
    // player.
    const auto batch = Service<BrainCloudSystem>().Request({submit});
    batch->SetOnSuccess({&owner, [&] { sent = true; }});
    ExpectText("Error");
    ExpectText("Please check your internet connection and try again");
    // While the dialog is open the turn is neither sent nor given up, so no callback may have run
    // yet.
    EXPECT_FALSE(failed);
    EXPECT_FALSE(sent);
    Tap("ok");
    WaitFor("the turn to be sent again", [&] { return batch->IsOver(); });
    EXPECT_TRUE(sent);
    EXPECT_FALSE(failed);
    // One call was refused, and the tap on ok sent the same turn again.
    EXPECT_EQ(Faults().Count("match.submitTurn"), 2);
    ASSERT_EQ(ListMatches().size(), 1u);
    EXPECT_EQ(ListMatches()[0].summary->resign, Me().id);
}

TEST_F(RequestsTest, ALeaderboardKeepsTheReadableRowsUnderTheBackendsIds) {
    const std::string board = BrainCloudSystem::GLOBAL_LEADERBOARD_ID;
    LogInAsGuest("Mallory");
    // The extra data holds a list where a profile is expected. With 900 points against 40 this row
    // would come first if it were kept.
    Service<IBackendClient>().PostScore(board, 900, R"({"userProfile":[]})", {});
    LogOut();
    const std::string ada = LogInAsGuest("Ada");
    // The local id is made wrong on purpose: the row must carry the id that the backend knows.
    Me().id = "somebody-else";
    ASSERT_TRUE(Send({std::make_shared<PostScoreToLeaderboard>(board, 40)}));

    std::vector<std::shared_ptr<UserInfo>> rows;
    const auto page = std::make_shared<GetLeaderboardPage>(board, 0, 99);
    Capture(page->OnSuccess, rows);
    ASSERT_TRUE(Send({page}));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->profile->name, "Ada");
    EXPECT_EQ(rows[0]->profile->id, ada);
}

TEST_F(RequestsTest, TheServerAcceptsTheFriendAndPushRequests) {
    const auto ada = MeetAda();
    using Push = SendNormalizedPushNotification;
    // A batch stops at its first failure, so success means that the server took all four requests.
    EXPECT_TRUE(Send({std::make_shared<AddFriends>(std::vector{ada->id}),
                      std::make_shared<RegisterPushNotificationDeviceToken>("device-token"),
                      std::make_shared<Push>(ada->id, Push::AlertContent{.body = "Your turn"}, Push::CustomData()),
                      std::make_shared<DeregisterAllPushNotificationDeviceTokens>()}));
}

} // namespace
} // namespace plinkary

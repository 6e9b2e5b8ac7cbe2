#include "backend/players/UserInfoManager.h"
#include "backend/versions/ForceUpdateConfig.h"
#include "content/startup/DownloadContent.h"
#include "core/config/PVGameDatabase.h"
#include "core/events/GameEvent.h"
#include "core/events/GameEventManager.h"
#include "core/state/MemCached.h"
#include "engine/scene/Templates.h"
#include "engine/widgets/RecyclingList.h"
#include "matches/manager/MatchManager.h"
#include "menus/main/MatchViewItem.h"
#include "platform/device/DeviceServices.h"
#include "platform/notifications/DesktopNotificationCenter.h"
#include "round/match/UserMatch.h"
#include "server/FaultInjector.h"
#include "support/game/MatchTest.h"
#include "ui/dialogs/UIManagerExtension.h"
#include "ui/manager/UIManager.h"

namespace plinkary {
namespace {

using testing::ElementsAre;

class MainMenuTest : public MatchTest {
protected:
    void SetUp() override { StartAsGuest(); }

    /// A match that only this phone knows. Each pair is a round's scores, mine first; `unplayed` is a turn to come.
    MatchData& Given(const std::string& opponentId, const std::vector<std::pair<int, int>>& scores) {
        const auto opponent = std::make_shared<Profile>();
        opponent->id = opponent->name = opponentId;
        const MatchPtr match = Matches().CreateMatchWithMineTopic(SameVersion(*opponent));
        match->id = opponentId;
        const std::string categoryId = match->LastRound()->categoryId;
        for (const auto& [mine, theirs] : scores) {
            match->NewRound(categoryId);
            Score(*match->LastRound()->FindPlayer(), mine);
            Score(*match->LastRound()->FindOpponent(), theirs);
        }
        return *match;
    }

    void ShowList() {
        Matches().onFetchSuccess.Emit();
        Wait(1s);
    }

    static constexpr int unplayed = -1;

private:
    Profile SameVersion(Profile profile) {
        profile.multiplayerVersion = Me().multiplayerVersion;
        return profile;
    }

    static void Score(RoundPlayerData& turn, int score) {
        turn.played = score != unplayed;
        if (turn.played) {
            turn.answers.emplace_back().score = score;
            turn.answers.back().state = AnswerViewModel::State::correct;
        }
    }
};

TEST_F(MainMenuTest, GroupsTheMatchesAndTellsHowEachStands) {
    ExpectText("No matches yet");
    Given("Maximiliana Featherstonehaugh", {{10, 20}, {unplayed, 30}});
    Given("Grace", {{20, 10}, {10, unplayed}});
    Given("Linus", {{20, 10}, {10, 20}, {20, 10}, {10, 20}, {10, 10}});
    MatchData& declinedByMe = Given("Ken", {{unplayed, 10}});
    declinedByMe.ownerId = "Ken";
    declinedByMe.RejectMatch(Me().id);
    ShowList();
    Shot("menu-matches");

    EXPECT_THAT(TextsOf("heading"), ElementsAre("Your turn", "Their turn", "Finished matches"));
    EXPECT_THAT(TextsOf("matchLead"), ElementsAre("Maximiliana Feath... leads 1–0", "You lead 1–0", "Tied 3–3"));
    EXPECT_FALSE(Sees("No matches yet"));
    ExpectNothingCut();
}

TEST_F(MainMenuTest, AChallengeIsAnsweredOnlyByItsButtons) {
    Given("Linus", {{10, unplayed}}).RejectMatch("Linus");
    Given("Ken", {{10, 20}}).Resign(Me().id);
    MatchData& challenge = Given("Grace", {{unplayed, 10}});
    challenge.ownerId = "Grace";
    challenge.matchStatus = MatchData::MATCH_PENDING;
    dynamic_cast<DesktopNotificationCenter&>(*DeviceServices::Get().notifications).SetEnabled(false);
    ShowList();
    Shot("menu-challenge");
    ExpectText("Turn on notifications");
    EXPECT_THAT(TextsOf("matchChallenge"), ElementsAre("Challenges You!", "Declined"));

    Tap("matchRow#0");
    Hold("matchRow#0", 1.5s);
    Wait(1s);
    EXPECT_FALSE(CanTap("deleteMatch"));
    Tap("declineChallenge");
    ExpectNoText("Grace");
    EXPECT_TRUE(Match("Grace").isRejected());
}

// The row is made only for a player who has turned notifications off, and it leads to the system's switch.
TEST_F(MainMenuTest, TheNotificationRowOpensTheSystemSettings) {
    ShowList();
    ExpectNoText("Turn on notifications");
    dynamic_cast<DesktopNotificationCenter&>(*DeviceServices::Get().notifications).SetEnabled(false);
    ShowList();
    Tap("Turn on notifications");
    Wait(0.5s);
    EXPECT_TRUE(CanTap("allowNotifications"));
}

TEST_F(MainMenuTest, OnlyAFullHoldOffersToConcedeAndOnlyOnOneRow) {
    Given("Linus", {{10, unplayed}});
    Given("Grace", {{unplayed, 10}});
    ShowList();
    Hold("Grace", 0.8s);
    Wait(1s);
    EXPECT_FALSE(CanTap("deleteMatch"));

    Hold("Grace", 1.5s);
    Tap("showDelete#1");
    Wait(1s);
    Shot("menu-delete");
    EXPECT_THAT(TextsOf("deleteMatch"), testing::SizeIs(1));

    Tap("deleteMatch");
    Tap("Yes");
    ExpectText("Match conceded");
    EXPECT_TRUE(Match("Linus").Resigned());
    EXPECT_FALSE(Match("Grace").Resigned());
    ExpectMenu();
}

TEST_F(MainMenuTest, CollectOpensTheGameOverEvenAfterALongPress) {
    Given("Linus", {{20, 10}, {10, 20}, {20, 10}, {10, 20}, {10, 10}});
    ShowList();
    Hold("Linus", 1.5s);
    Tap("collect");
    ExpectUi("Game.GameOverScreen");
}

TEST_F(MainMenuTest, AFakeFriendPlaysWhenTheRowIsTappedAndTheRowShowsIt) {
    Service<UserInfoManager>().CreateFakeFriends();
    Given(Service<UserInfoManager>().fakeFriends.front()->profile->id, {{10, unplayed}});
    ShowList();
    EXPECT_EQ(TextOf("matchRound"), "Round 1");
    Tap("matchRow");
    ExpectUi("Game.ResultScreen");
    EXPECT_EQ(TextOf("matchRound"), "Round 2");
}

// The list is rebuilt once at the end of a frame, however many events asked for it, and also while another screen
// covers the menu.
TEST_F(MainMenuTest, TheRowsFollowEveryChangeOfAFrameEvenUnderAnotherScreen) {
    Given("Grace", {{10, unplayed}});
    ShowList();
    Tap("newGame");
    ExpectUi("Game.OpponentSelectionScreen");
    Given("Linus", {{unplayed, 10}});
    Matches().onFetchSuccess.Emit();
    Given("Ken", {{unplayed, 10}});
    Matches().onFetchSuccess.Emit();
    Tap("back");
    ExpectMenu();
    EXPECT_THAT(TextsOf("heading"), ElementsAre("Your turn", "Their turn"));
    ExpectText("Ken");
    ExpectText("Linus");
}

// A sample of a kind of row costs as much as a row, and the first match row and the first opening of the opponents
// would each make theirs in one frame; learned ahead, neither makes one, and both have their extents right at once.
TEST_F(MainMenuTest, AnIdleMenuLearnsTheRowsOfItsListAndOfTheOpponentsSoThatNeitherMakesSamples) {
    const auto cellsOf = [](std::string_view list) {
        const Node* const node = Node::Canvas().Find(list);
        return node ? node->GetComponent<RecyclingList>()->Content().Children().size() : 0;
    };
    Wait(2s);
    ASSERT_FALSE(Templates::Get().IsIncubating());

    Given("Grace", {{10, unplayed}});
    const auto extentOf = [](std::string_view list) { return Node::Canvas().Require(list).Get<float>("extent"); };
    RunFrames(1);
    EXPECT_EQ(cellsOf("matches"), 1u) << "the heading at once, the match row in the next frames";
    const float matchesAtOnce = extentOf("matches");
    ExpectText("Grace");
    EXPECT_EQ(extentOf("matches"), matchesAtOnce);

    Tap("newGame");
    WaitFor("the opponents", [&] { return cellsOf("opponents") > 0; });
    EXPECT_LT(cellsOf("opponents"), 3u) << "not a sample of each kind of row";
    const float opponentsAtOnce = extentOf("opponents");
    Wait(1s);
    ExpectText("Random opponent");
    EXPECT_EQ(extentOf("opponents"), opponentsAtOnce);
}

// A player who taps while the menu still comes in may have a match as soon as the opponents have filled in: the frame
// that rebuilds the list makes only the heading and has the extent right, and the match row comes in where the extent
// left room for it.
TEST_F(MainMenuTest, AMenuLeftAtOnceHasLearnedItsMatchRowsWhenASearchFindsAMatch) {
    Tap("newGame");
    Wait(0.5s);
    WaitFor("the opponents", [] { return !Templates::Get().IsIncubating(); });
    Given("Grace", {{10, unplayed}});
    RunFrames(1);
    const RecyclingList& list = *Node::Canvas().Require("matches").GetComponent<RecyclingList>();
    EXPECT_EQ(list.Content().Children().size(), 1u) << "the heading at once, the match row in the next frames";
    const auto extent = list.GetNode().Get<float>("extent");
    WaitFor("the match row", [&] { return list.CellAt(1) != nullptr; });
    EXPECT_EQ(list.GetNode().Get<float>("extent"), extent);
    const Node& heading = *list.CellAt(0);
    EXPECT_EQ(list.CellAt(1)->Get<float>("y"),
              heading.Get<float>("y") + heading.Get<float>("height") + list.GetNode().Get<float>("spacing"));
    Tap("back");
    ExpectMenu();
    ExpectText("Grace");
}

TEST_F(MainMenuTest, ARefreshThatFailsSaysSoAndKeepsTheRows) {
    Given("Grace", {{10, unplayed}});
    ShowList();
    Wait(61s);
    Faults().Refuse("match.list", 500, 1);
    Tap("refresh");
    ExpectText("Error");
    Tap("OK");
    EXPECT_FALSE(Service<UIManager>().LoadingShowing());
    ExpectText("Grace");
}

TEST_F(MainMenuTest, PopupsWaitForOtherDialogsAndTheRestartComesFirst) {
    UIManagerExtension::ShowBuiltInDialog(Service<UIManager>(), StandardInformation::MakeOk("Busy", "Reading"));
    MemCached::Set(DownloadContent::REQUIRED_REBOOT, true);
    Service<PVGameDatabase>().Get<ForceUpdateConfig>()->minimumVersion = "99.0.0";
    Wait(3s);
    EXPECT_FALSE(Sees("New Settings"));

    Tap("OK");
    ExpectText("New Settings");
    Wait(3s);
    EXPECT_FALSE(SeesUi("Game.ForceUpdateDialog"));
    Tap("OK");
    ExpectRestart();
    ExpectMenu();

    Service<PVGameDatabase>().Get<ForceUpdateConfig>()->minimumVersion = "99.0.0";
    ExpectUi("Game.ForceUpdateDialog");
}

/// A new version's news and today's bonus, both due when the menu first opens.
class MenuEntryTest : public GameTest, public Owner {
protected:
    MenuEntryTest() {
        hasSeenNews = false;
        hasTakenDailyBonus = false;
    }
};

TEST_F(MenuEntryTest, TheNewsComesFirstWithoutBannersAndThePopupsFollowIt) {
    using namespace GameEvent::UI;
    Boot();
    std::vector<std::string> heard;
    Service<GameEventManager>().Listen(
        {this,
         [&](int id, const Param&) {
             heard.push_back(id == MainMenu_Open ? "open" : id == Hide_Banner_Ads ? "hide banners" : "show banners");
         }},
        {MainMenu_Open, Hide_Banner_Ads, Show_Banner_Ads});
    Tap("loginGuest");
    Tap("guestName");
    Enter("Ada");
    ExpectUi("Game.UpdatePopupScreen");
    Wait(3s);
    EXPECT_FALSE(SeesUi("Game.DailyLoginBonus"));
    // The menu page shows its banners as it starts; the news hides them after the menu has opened.
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.front(), "open");
    EXPECT_EQ(heard.back(), "hide banners");

    Tap("okay");
    ExpectUi("Game.DailyLoginBonus");
    EXPECT_EQ(heard.back(), "show banners");
}

} // namespace
} // namespace plinkary

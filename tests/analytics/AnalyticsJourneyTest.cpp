/*
 * Plays the app through its own interface, from launch to play, and reads back from a file what
 * each service was sent. The tests tap, wait and relaunch, then call Sent, which filters that file
 * by provider and by the start of the event name. The file outlives a relaunch, so counts taken
 * after one cover both launches. Consent, the daily bonus and failing providers are set before the
 * step that reads them, since the app acts on them as it starts.
 */
#include "analytics/RecordingAnalytic.h"
#include "analytics/config/AnalyticConfig.h"
#include "analytics/manager/AnalyticManager.h"
#include "core/events/GameEvent.h"
#include "core/events/GameEventManager.h"
#include "engine/Engine.h"
#include "platform/analytics/AnalyticsFile.h"
#include "platform/analytics/AnalyticsSdk.h"
#include "support/TestLog.h"
#include "support/game/GameTest.h"
#include "ui/manager/UIManager.h"

#include <gmock/gmock.h>

namespace plinkary {
namespace {

using testing::ElementsAre;

class AnalyticsJourneyTest : public GameTest {
protected:
    // Reads the file afresh at each call, so a result is a snapshot: a test that plays on has to
    // ask again.
    static std::vector<std::string> Sent(std::string_view provider, std::string_view prefix = {}) {
        return SentToFile(provider, prefix);
    }
};

TEST_F(AnalyticsJourneyTest, AFreshInstallSendsNothingBeforeConsentAndThenTheStepsInTheOrderPlayed) {
    hasConsented = false;
    Launch();
    ExpectUi("Game.GDPRScreen");
    Wait(3s);
    // A file that was never created and one that is empty both count as nothing sent, because
    // value_or turns the missing one into empty text.
    EXPECT_EQ(Files::TryRead(Folders::PersistentData() / "analytics.jsonl").value_or(""), "")
        << "no service hears anything before the agreement";

    Tap("agree");
    StartAsGuest();
    Tap("newGame");
    Tap("randomOpponent");
    ExpectText("Your turn!");
    Tap("playRound");
    ExpectUi("Game.CoreGameUI");
    Wait(4s);
    Enter("apple");
    Wait(50s);
    ExpectNoUi("Game.CoreGameUI");

    // The prefix matches the numbered steps and FTUE_STEP_COMPLETE alike, so their interleaving is
    // checked too. FTUE1_Agree and FTUE6_1stAnswer are the two steps with no completion event
    // straight after them.
    EXPECT_THAT(Sent("firebase", "FTUE"),
                ElementsAre("FTUE1_Agree", "FTUE2_GuestorFB", "FTUE_STEP_COMPLETE", "FTUE3_PlayVersus",
                            "FTUE_STEP_COMPLETE", "FTUE4_Opponent", "FTUE_STEP_COMPLETE", "FTUE5_PlayRound",
                            "FTUE_STEP_COMPLETE", "FTUE6_1stAnswer", "FTUE7_1stRoundCompleted", "FTUE_STEP_COMPLETE"));
    const std::vector<std::string> all = Sent("firebase");
    EXPECT_EQ(all.at(0), "setAnalyticsCollectionEnabled") << "the service starts only after the agreement";
    EXPECT_EQ(std::ranges::count(all, "Session_Start"), 1);
    EXPECT_EQ(std::ranges::count(all, "Duel_Round") + std::ranges::count(all, "List_Assigned"), 2);

    Relaunch();
    ExpectMenu();
    // The first launch's lines are still in the file. An event sent at each launch therefore
    // counts 2 here, while one that is sent once per install or player stays at 1.
    const std::vector<std::string> again = Sent("firebase");
    EXPECT_EQ(std::ranges::count(again, "setUserId"), 2) << "once for each launch, though both start-up jobs ran";
    EXPECT_EQ(std::ranges::count(again, "FTUE2_GuestorFB"), 1);
    // The second launch is still running when the file is read, so the one closing event belongs
    // to the first.
    EXPECT_EQ(std::ranges::count(again, "App_Closed"), 1);
    EXPECT_EQ(std::ranges::count(again, "Version_Update"), 1) << "once for each installed version";
    EXPECT_EQ(Service<AnalyticManager>().Count(), 6);
    EXPECT_THAT(AnalyticManager::GetAnalyticConfig()->networks, testing::SizeIs(6)) << "the table is kept";
}

TEST_F(AnalyticsJourneyTest, InvitingFromTheOpponentListIsAFirstTimeStepOnceAndAnInvitationEachTime) {
    StartAsGuest();
    Tap("newGame");
    Tap("inviteFriend");
    Wait(2s);
    Tap("inviteFriend");
    Wait(2s);

    const std::vector<std::string> sent = Sent("firebase");
    EXPECT_EQ(std::ranges::count(sent, "FTUE_InviteFriend"), 1);
    EXPECT_EQ(std::ranges::count(sent, "Friend_Invited"), 2);
}

TEST_F(AnalyticsJourneyTest, ARewardDialogIsReportedByItsNameWhereverItComesFrom) {
    hasTakenDailyBonus = false;
    StartAsGuest();
    ExpectUi("Game.DailyLoginBonus");
    WaitFor("the bar to reach today", [this] { return CanTap("claimedButton"); });
    UIManager& ui = Service<UIManager>();
    std::vector<std::string> seen;
    // Listening starts only now, so the screen changes that brought up the daily bonus are not in
    // the list. The handler writes to a local vector by reference and must not run after the test
    // body ends.
    Service<GameEventManager>().Listen({&ui, [&](int, const Param& name) { seen.push_back(name.Text()); }},
                                       {GameEvent::UI::Screen_Changed});

    Tap("claimedButton");
    ExpectUi("Game.RewardDialog");
    Tap("claim");
    ExpectNoUi("Game.RewardDialog");
    EXPECT_THAT(seen, testing::Contains("RewardDialog")) << "the daily bonus pays through a reward dialog too";
}

TEST_F(AnalyticsJourneyTest, ComingBackFromTheBackgroundActivatesTheSocialNetworkAgain) {
    StartAsGuest();
    // Counts again at each call. The test compares differences because the launch has already
    // activated the app at least once.
    const auto activations = [] { return std::ranges::count(Sent("facebook"), "activateApp"); };
    const auto before = activations();
    ASSERT_GE(before, 1);

    Engine::Get().Suspend();
    EXPECT_EQ(activations(), before) << "going away tells nobody";
    Engine::Get().Resume();
    Wait(1s);
    EXPECT_EQ(activations(), before + 1);
}

TEST_F(AnalyticsJourneyTest, TheLibraryOnItsOwnObjectStartsOnceThoughItMayFailAtFirst) {
    Launch();
    // The cast is to a reference, so a sink of another class throws here instead of letting the
    // test go on. The failure is set between Launch and Boot, so that the library's first start
    // meets it.
    auto& file = dynamic_cast<AnalyticsFile&>(*AnalyticsServices::Get().sink);
    file.failingProviders = {"bytebrew"};
    Boot();
    EXPECT_TRUE(TestLog::Contains("The bytebrew library did not start"));
    EXPECT_TRUE(Sent("bytebrew").empty());

    // The first reboot lets the library start after its earlier failure and the second gives it a
    // chance to start again, so the count of 1 proves both the retry and the single start.
    file.failingProviders.clear();
    Reboot();
    Reboot();
    EXPECT_EQ(std::ranges::count(Sent("bytebrew"), "initialize"), 1);
    // Two reboots must not leave a second library object behind, hence the search for all of them.
    const std::vector<AnalyticsSdk*> libraries = FindObjectsOfType<AnalyticsSdk>();
    ASSERT_EQ(libraries.size(), 1U);
    EXPECT_EQ(libraries[0]->GetNode().Name(), "ByteBrew");
}

} // namespace
} // namespace plinkary

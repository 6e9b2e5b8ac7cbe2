/*
 * Drives the debug console of a logged-in game, both by running commands directly and by tapping
 * through its window. Most tests set a command's variables by text, run it, let a few frames pass,
 * and then read the saved records, the tables or the log. Commands and their variables belong to
 * the console and keep their values between runs, which several tests use to see what a command
 * kept. A second fixture runs the same commands inside a tool, where many services are absent.
 */
#include "tools/console/DebugConsole.h"
#include "core/config/tables/BonusConfig.h"
#include "core/config/tables/GameServiceConfig.h"
#include "core/debug/DebugMode.h"
#include "core/player/DayCountData.h"
#include "core/player/UserProfile.h"
#include "core/saves/GameData.h"
#include "core/startup/Bootstrap.h"
#include "engine/device/Device.h"
#include "engine/storage/Preferences.h"
#include "matches/ranks/Ranks.h"
#include "menus/bonus/BonusWinData.h"
#include "progression/offers/OneTimeOfferConfig.h"
#include "progression/tournament/TournamentConfig.h"
#include "progression/tournament/UserTournamentModel.h"
#include "round/categories/CategoryDB.h"
#include "round/match/UserMatch.h"
#include "round/statistics/UserStatistic.h"
#include "support/TestLog.h"
#include "support/game/GameTest.h"
#include "support/game/LoggedInTest.h"
#include "tools/console/DebugConsoleView.h"
#include "tools/console/commands/AccountCommands.h"
#include "tools/console/commands/CategoryCommands.h"
#include "tools/console/commands/DialogCommands.h"
#include "tools/console/commands/EconomyCommands.h"
#include "tools/qa/content/QaCategoryContent.h"

namespace plinkary {
namespace {

/// Commands that end the session; each is run by a test of its own.
bool EndsTheSession(const DebugCommand& command) {
    // The loops over all commands skip these three, and the count in the first test subtracts the
    // same number. A command added here changes that count.
    return command.Path() == "BrainCloud/Force Pull" || command.Path() == "UserProfile/Delete Current User Profile" ||
           command.Path() == "_Category/Change Category Location";
}

class DebugConsoleTest : public LoggedInTest {
protected:
    void SetUp() override {
        LoggedInTest::SetUp();
        DebugConsoleView::Load();
        RunFrames(2);
    }

    DebugConsole& Console() { return DebugConsole::Get(); }

    DebugCommand& Command(std::string_view path) {
        DebugCommand* const command = Console().Find(path);
        EXPECT_NE(command, nullptr) << path;
        return *command;
    }

    // Sets each variable through its text, as the panel does, then runs the command and gives it
    // three frames to take effect. Variables left out keep what they held before.
    void Run(std::string_view path, std::initializer_list<std::pair<const char*, const char*>> values = {}) {
        DebugCommand& command = Command(path);
        for (const auto& [name, value] : values) {
            // A refused value leaves this helper before the command runs, but the calling test
            // goes on after it.
            ASSERT_TRUE(command.FindVariable(name)->SetText(value)) << name;
        }
        Console().Run(command);
        RunFrames(3);
    }

    // Reads the variable back from the command, which shows the value it kept and not the text
    // that was passed in.
    std::string Variable(std::string_view path, std::string_view name) {
        return Command(path).FindVariable(name)->Text();
    }

    UserProfile& Profile() { return *Service<GameData>().GetProfileData<UserProfile>(); }
};

// A broad check that each command finds its services: it runs 57 of the 60 and expects no failed
// injection in the log. What the commands do is left to the tests below.
TEST_F(DebugConsoleTest, RunsEveryCommandWithTheServicesOfTheGame) {
    std::size_t run = 0;
    for (DebugCommand* command : Console().Commands()) {
        if (!EndsTheSession(*command)) {
            Console().Run(*command);
            RunFrames(3);
            ++run;
        }
    }
    EXPECT_EQ(Console().Commands().size(), 60u) << "the game's 59 and the category verifier's one";
    EXPECT_EQ(run, Console().Commands().size() - 3);
    EXPECT_EQ(TestLog::Count("Inject failed"), 0);
}

TEST_F(DebugConsoleTest, TheWindowsSwitchWorksTheMainDebugSwitch) {
    // The switch starts from a known state, so the first tap must turn it off and the second on
    // again.
    DebugMode::SetDebugEnable(true);
    Tap("consoleButton");
    Tap("consoleDebugMode");
    EXPECT_FALSE(DebugMode::DebugEnable());
    Tap("consoleDebugMode");
    EXPECT_TRUE(DebugMode::DebugEnable());
    Wait(0.5s);
    Shot("console-debug-mode");
}

TEST_F(DebugConsoleTest, ClampsTheRankAndShowsTheValueKept) {
    Run("Rank/Set User Rank", {{"rank", "0"}});
    EXPECT_EQ(Profile().profile->userExperience.currentRank, 1);
    EXPECT_EQ(Variable("Rank/Set User Rank", "rank"), "1");

    Run("Rank/Set User Rank", {{"rank", "100000"}});
    // The highest rank a player can hold is one below maxRank, as the lowest is 1. Both 0 and
    // 100000 therefore end at a limit, and the variable shows that limit.
    const int last = Table<Ranks>().maxRank - 1;
    EXPECT_EQ(Profile().profile->userExperience.currentRank, last);
    EXPECT_EQ(Variable("Rank/Set User Rank", "rank"), std::to_string(last));
}

TEST_F(DebugConsoleTest, ANegativePlayedRoundBecomesNought) {
    Run("Data/Set Played Round", {{"_playedRound", "-5"}});
    EXPECT_EQ(Service<GameData>().GetProfileData<UserStatistic>()->statistic->playedRound, 0);
    EXPECT_EQ(Variable("Data/Set Played Round", "_playedRound"), "0");
}

TEST_F(DebugConsoleTest, TheTournamentsNewsAndPowerUpsCanBeResetAndSwitched) {
    const auto record = Service<GameData>().GetProfileData<UserTournamentModel>();
    // Both flags and the id are given values that differ from the cleared ones, so the checks
    // after the reset can fail.
    record->HasShowNewTournamentPopup = record->HasShowTournamentEndingPopup = true;
    record->CurrentActiveTournamentId = "t1";
    Run("TourPopup/Reset TourPopup");
    EXPECT_FALSE(record->HasShowNewTournamentPopup || record->HasShowTournamentEndingPopup);
    EXPECT_EQ(record->CurrentActiveTournamentId, "");

    Run("Tournament/Enable-Disable PowerUp", {{"ShouldEnablePowerUp", "true"}});
    EXPECT_TRUE(Service<PVGameDatabase>().Get<TournamentConfig>()->EnablePowerup);
}

TEST_F(DebugConsoleTest, TheOneTimeOfferCanBeReadAndOfferedAgain) {
    const auto offers = Service<GameData>().GetProfileData<OneTimeOfferUserData>();
    // Each field gets a value that a reset must change; a field left at its default would prove
    // nothing.
    offers->claimedEventIds = {"welcome_gift"};
    offers->popupShowCount = 2;
    offers->firstLaunchTriggeredCount = 4;
    offers->LastShownTime = 5;
    offers->lastShowTimeString = "yesterday";
    Run("One Time Offer/Info");
    EXPECT_EQ(TestLog::Count("claimed true"), 1);

    Run("One Time Offer/Reset");
    EXPECT_TRUE(offers->claimedEventIds.empty());
    EXPECT_EQ(offers->popupShowCount, 0);
    EXPECT_EQ(offers->firstLaunchTriggeredCount, 0);
    EXPECT_EQ(offers->LastShownTime, 0);
    EXPECT_EQ(offers->lastShowTimeString, "");
    hasTakenOffers = false;
    // Relaunching and booting loads the record anew, so an empty list now shows that the reset
    // reached the save and not just the object in memory.
    Relaunch();
    Boot();
    EXPECT_TRUE(Service<GameData>().GetProfileData<OneTimeOfferUserData>()->claimedEventIds.empty()) << "saved";
}

TEST_F(DebugConsoleTest, TheCategoryLocationIsKeptAndTheGameStartsAgain) {
    Run("_Category/Change Category Location", {{"production", "false"}, {"version", "2.1.0"}});
    EXPECT_FALSE(Console().IsVisible());
    // The fallback of 1 differs from the expected 0, so a key that was never written fails here.
    EXPECT_EQ(Preferences::Get().GetInt(CategoryLocation::productionKey, 1), 0);
    EXPECT_EQ(Preferences::Get().GetString(CategoryLocation::versionKey), "2.1.0");
    // The version becomes a path segment of the download address, hence the slashes on both sides.
    EXPECT_NE(CategoryLocation::Url().find("/2.1.0/"), std::string::npos);
    Wait(5s);
    EXPECT_FALSE(Bootstrap::IsReboot()) << "a soft restart";
    EXPECT_TRUE(Service<GameData>().IsProfileDataLoaded());
}

TEST_F(DebugConsoleTest, RefusesAValueOfTheWrongKindAndKeepsTheOldOne) {
    CommandVariable& rank = *Command("Rank/Set User Rank").FindVariable("rank");
    ASSERT_TRUE(rank.SetText("7"));
    EXPECT_FALSE(rank.SetText("seven"));
    EXPECT_FALSE(rank.SetText(""));
    // Neither a word nor an empty text replaces the last accepted value, so the 7 is still there
    // after both refusals.
    EXPECT_EQ(rank.Text(), "7");
}

TEST_F(DebugConsoleTest, RebootOnlyWhenAsked) {
    // ShouldReboot is not set here, so the command runs with its initial value and must leave the
    // session as it is.
    Run("Bootstrap/Reboot");
    EXPECT_FALSE(Bootstrap::IsReboot());
    EXPECT_FALSE(SeesUi("SceneCover"));
}

TEST_F(DebugConsoleTest, DeletingAllMatchesEmptiesTheLocalLists) {
    Run("BrainCloud/Delete All Matches");
    const auto userMatch = Service<GameData>().GetProfileData<UserMatch>();
    EXPECT_TRUE(userMatch->matches.empty());
    EXPECT_TRUE(userMatch->cloudMatches.empty());
}

// The limit is inclusive: 1000 characters stay one piece, 1001 give 1000 and 1, and 2500 give
// 1000, 1000 and 500.
TEST_F(DebugConsoleTest, CutsLongTextsIntoPiecesOfAThousand) {
    EXPECT_EQ(TextPieces(std::string(1000, 'a')).size(), 1u);
    const auto pieces = TextPieces(std::string(1001, 'a'));
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[1].size(), 1u);
    EXPECT_EQ(TextPieces(std::string(2500, 'a')).back().size(), 500u);
}

TEST_F(DebugConsoleTest, TheDatabaseViewMasksTheGameServersSecrets) {
    auto& database = Service<PVGameDatabase>();
    const std::string secret = "a-secret-of-the-server";
    // A known text is planted in the live table, so that the search below has something definite
    // to look for.
    database.Get<GameServiceConfig>()->configurations.prod.secret = secret;
    const auto index = database.Tables().IndexOf(typeid(GameServiceConfig));
    ASSERT_TRUE(index);
    const std::string shown = InspectableTableJson(database, *index);
    EXPECT_EQ(shown.find(secret), std::string::npos);
    // The key stays visible with a mask as its value; leaving the whole entry out would fail here.
    EXPECT_NE(shown.find("\"secret\": \"***\""), std::string::npos);
}

// Views stack on top of the console. The command opens one, tapping a table opens a second, and
// the two ways back, the button and the key, close one each.
TEST_F(DebugConsoleTest, ACommandThatShowsAViewKeepsTheConsoleOpen) {
    Tap("consoleButton");
    Tap("Data");
    Tap("Game Database");
    Shot("console-command");
    Tap("runCommand");
    RunFrames(2);
    EXPECT_TRUE(Console().IsVisible());
    ASSERT_EQ(Console().Views().size(), 1u);
    Tap("adsRegistryConfig");
    RunFrames(2);
    EXPECT_EQ(Console().Views().size(), 2u);
    Shot("console-table");
    Tap("back");
    PressBack();
    RunFrames(2);
    EXPECT_TRUE(Console().Views().empty());

    // With the views gone, the same button climbs the menu: first out of the command's panel, then
    // out of its group.
    Tap("back");
    Tap("back");
    Tap("Time");
    Tap("Log Time");
    Tap("runCommand");
    RunFrames(2);
    // This command shows no view, so running it closes the console, unlike the one above.
    EXPECT_FALSE(Console().IsVisible());
}

TEST_F(DebugConsoleTest, TheAccountViewSharesItsText) {
    Tap("consoleButton");
    Tap("BrainCloud");
    Tap("Print User info");
    Tap("runCommand");
    RunFrames(2);
    Tap("viewAction");
    // The expected text comes from the command's own function, so the check covers the sharing and
    // not the wording.
    EXPECT_EQ(Device::Get().Clipboard(), BrainCloudInfoCommand::AccountText(Service<GameData>()));
    // Unlike a table's text, the account's closes once shared.
    EXPECT_TRUE(Console().Views().empty());
}

TEST_F(DebugConsoleTest, APanelTakesWhatIsTypedAndShowsWhatTheCommandKept) {
    Tap("consoleButton");
    Tap("Rank");
    Tap("Set User Rank");
    Tap("variableValue");
    // One Backspace is enough because the field holds a single digit.
    GetDriver().Press(DriverKey::Backspace);
    Type("4");
    // The field was never confirmed, so the run itself has to pick up the typed text.
    Tap("runCommand"); // without Enter
    RunFrames(2);
    EXPECT_EQ(Profile().profile->userExperience.currentRank, 4);

    // The console reopens on the panel it was closed from, so the field can be tapped without
    // walking through the menu again.
    Tap("consoleButton");
    Tap("variableValue");
    GetDriver().Press(DriverKey::Backspace);
    Enter("0");
    Tap("runCommand");
    RunFrames(2);
    Tap("consoleButton");
    // Typing 0 makes the command keep 1, and the reopened panel has to read that value back from
    // the variable.
    EXPECT_EQ(TextOf("variableValue"), "1") << "the clamped rank, not the text typed before the run";
    EXPECT_EQ(Variable("Rank/Set User Rank", "rank"), "1");
}

TEST_F(DebugConsoleTest, WritesWaitingPeriodsAsTheRewardButtonsReadThem) {
    // Hours, minutes and seconds take two digits each, and days appear in front only once there is
    // one. 3725 is 3600 + 120 + 5, so 01:02:05; 90000 is a day of 86400 plus an hour, so
    // 1.01:00:00.
    const std::pair<int, const char*> cases[] = {
        {5, "00:00:05"}, {3725, "01:02:05"}, {86400, "1.00:00:00"}, {90000, "1.01:00:00"}};
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(DurationText(seconds), text) << seconds;
    }
    Run("Data/Set Bonus Time", {{"_timeInSecond", "5"}});
    // The command changes the bonus of the day the player is on, so the test looks up that same
    // day in the table.
    const int day = Service<GameData>().GetProfileData<DayCountData>()->dayPlayed;
    EXPECT_EQ(Table<BonusConfig>().GetBonusCoins(day)->time, "00:00:05");
}

TEST_F(DebugConsoleTest, TheWinBonusStaysWithinTheDaysWins) {
    const int day = Service<GameData>().GetProfileData<DayCountData>()->dayPlayed;
    const int wins = Table<BonusConfig>().GetBonusCoins(day)->winNumber;
    Run("Data/Set Win Bonus", {{"number", "5"}});
    // The day's number of wins comes from the config table, so the expected count is 5 or that
    // number, whichever is lower. A negative number ends at 0.
    EXPECT_EQ(Service<GameData>().GetProfileData<BonusWinData>()->winCount, std::min(5, wins));
    Run("Data/Set Win Bonus", {{"number", "-1"}});
    EXPECT_EQ(Service<GameData>().GetProfileData<BonusWinData>()->winCount, 0);
}

TEST_F(DebugConsoleTest, ATestListLeavesExactlyTheChosenNumberPlayable) {
    Run("Category/Played/Set Test List", {{"countNumber", "1"}, {"numberExceptCategory", "3"}});
    Run("Category/Played/Show Playable Categories");
    ASSERT_FALSE(Console().Views().empty());
    const auto& nodes = Console().Views().back()->Nodes();
    // The view holds its filter dropdown as a node as well, so three playable categories make four
    // nodes.
    EXPECT_EQ(nodes.size(), 4u) << "the dropdown and three categories";

    // Asking for no exceptions and then removing the trash must leave both play records empty, so
    // nothing of the test list stays behind.
    Run("Category/Played/Set Test List", {{"countNumber", "0"}, {"numberExceptCategory", "0"}});
    Run("Category/Played/Remove Trash");
    const auto record = Service<GameData>().GetProfileData<UserCategory>();
    EXPECT_TRUE(record->normalCategoriesPlayed.empty());
    EXPECT_TRUE(record->timeTrialCategoriesPlayed.empty());
}

TEST_F(DebugConsoleTest, ThePlayedViewFollowsItsFilter) {
    const auto record = Service<GameData>().GetProfileData<UserCategory>();
    // Both records are emptied first, so the one category added below is the only line the view
    // can show.
    record->normalCategoriesPlayed.clear();
    record->timeTrialCategoriesPlayed.clear();
    record->SetCategoryPlayCount("ID_O_001", 2, UserCategory::GameMode::Vorn);
    Run("Category/Played/Show All");
    auto& view = *Console().Views().back();
    ASSERT_EQ(view.Nodes().size(), 2u);
    // Node 0 is the dropdown, so the first category is node 1. Its text joins the id and the play
    // count.
    EXPECT_EQ(std::get<ConsoleViewBuilder::Text>(view.Nodes()[1]).text, "ID_O_001 - 2");

    // Calls the filter's handler directly in place of a tap on the dropdown. The category was
    // played in one game mode only, and this choice leaves it out.
    static_cast<ShowAllCategoryPlayedViewBuilder&>(view).OnFilterTypeChanged(1);
    EXPECT_EQ(view.Nodes().size(), 1u) << "only the dropdown";
}

TEST_F(DebugConsoleTest, SampleToastsCycleThroughTheKinds) {
    auto& command = static_cast<NotificationMultiCommand&>(Command("Notification/Show Multi Notification"));
    Run("Notification/Show Multi Notification", {{"numberOfRandomNotification", "5"}});
    ASSERT_EQ(command.Notifications().size(), 5u);
    // The fifth toast has the kind of the first again, while the second has another. Messages
    // count from 1, so index 4 carries the number 5.
    EXPECT_EQ(command.Notifications()[0].notificationType, command.Notifications()[4].notificationType);
    EXPECT_NE(command.Notifications()[0].notificationType, command.Notifications()[1].notificationType);
    EXPECT_EQ(command.Notifications()[4].message, "This is a test message 5");

    Run("Notification/Show Multi Notification", {{"numberOfRandomNotification", "0"}});
    // Each run starts a new list: with 0 asked for, the five from the run before are gone.
    EXPECT_TRUE(command.Notifications().empty());
}

TEST_F(DebugConsoleTest, AnInformationWithNothingInItSaysSoAndCanBeClosed) {
    Run("Dialogs/Standard Information");
    // The dialog was shown by a direct run, so the console is hidden by hand before the test looks
    // at the screen.
    Console().Hide();
    RunFrames(2);
    ExpectText("Nothing to read");
    Wait(1s);
    Shot("information-blank");
    Tap("close");
    // With no title or body the dialog offers its own way out, and that tap must really remove it.
    ExpectNoUi("Game.StandardInformationDialog");

    Run("Dialogs/Standard Information", {{"title", "Information"}});
    Console().Hide();
    RunFrames(2);
    EXPECT_FALSE(Sees("Nothing to read"));
    EXPECT_FALSE(CanTap("close")) << "a notice with words closes by its own rules";
}

TEST_F(DebugConsoleTest, AStartUpWithoutServicesStopsTheCommandWithALogLine) {
    Container empty;
    DebugCommand& command = Command("Data/Add Item");
    // Injecting from a container that holds nothing puts the command in the state of a start-up
    // that bound no services.
    empty.Inject(command);
    Console().Run(command);
    EXPECT_EQ(TestLog::Count("Inject failed: Data/Add Item"), 1);
    // Gives the command its services back, since the console goes on using this same object.
    Container::Global().Inject(command);
}

TEST_F(DebugConsoleTest, AfterARebootTheSameCommandsWorkWithTheNewServices) {
    DebugCommand* const before = Console().Find("Rank/Set User Rank");
    Run("Bootstrap/Reboot", {{"ShouldReboot", "true"}});
    Wait(5s);
    EXPECT_FALSE(Bootstrap::IsReboot()) << "the debug start-up takes the flag";
    // The command objects survive the reboot, so they have to be given the new services; the same
    // pointer proves that it is not a fresh command that works.
    EXPECT_EQ(Console().Find("Rank/Set User Rank"), before);
    Run("Rank/Set User Rank", {{"rank", "3"}});
    // The record is fetched again after the reboot, because one taken before it would belong to
    // the old store.
    EXPECT_EQ(Service<GameData>().GetProfileData<UserProfile>()->profile->userExperience.currentRank, 3);
    EXPECT_EQ(TestLog::Count("Inject failed"), 0);
}

TEST_F(DebugConsoleTest, DeletingTheProfileStartsAfreshWithoutThePlayer) {
    // A copy, since the profile it comes from is deleted below. An empty name would make the
    // comparison at the end meaningless, hence the assertion.
    const std::string name = Profile().profile->name;
    ASSERT_FALSE(name.empty());
    Run("UserProfile/Delete Current User Profile");
    Wait(5s);
    EXPECT_NE(Service<GameData>().GetProfileData<UserProfile>()->profile->name, name);
    EXPECT_FALSE(Sees(name));
}

// Pulling starts the game again but must not leave the flag that marks a reboot.
TEST_F(DebugConsoleTest, ForcePullRestartsWithoutTheRebootFlag) {
    Run("BrainCloud/Force Pull");
    Wait(5s);
    EXPECT_FALSE(Bootstrap::IsReboot());
}

/// A tool binds few services and injects none into the commands.
class ConsoleInAToolTest : public GameTest {
protected:
    // The options are set in the constructor, so they are in place before the test calls Launch.
    ConsoleInAToolTest() {
        options.tool = "category-verifier";
        options.console = true;
    }
};

TEST_F(ConsoleInAToolTest, EveryCommandRunsOrSaysWhatItLacksAndTheLocationStartsTheToolAgain) {
    Launch();
    Boot();
    ExpectUi("CategoryListUI");
    Tap("consoleButton");
    DebugConsole& console = DebugConsole::Get();
    for (DebugCommand* command : console.Commands()) {
        if (!EndsTheSession(*command)) {
            console.Run(*command);
            RunFrames(3);
        }
    }
    // At least one command must report a missing service. The loop reaching its end shows that
    // such a command stops by itself and does not bring the tool down.
    EXPECT_GT(TestLog::Count("Inject failed"), 0);

    DebugCommand& location = *console.Find("_Category/Change Category Location");
    ASSERT_TRUE(location.FindVariable("production")->SetText("false"));
    ASSERT_TRUE(location.FindVariable("version")->SetText("2.0.0"));
    console.Run(location);
    Wait(5s);
    ExpectUi("CategoryListUI");
    // One such line comes from each start of the tool: the first from Boot, the second from the
    // change of location. Only the second may carry the new address, so the narrower count below
    // is 1.
    EXPECT_EQ(TestLog::Count("Download Url: "), 2);
    ASSERT_NE(CategoryLocation::Url().find("/2.0.0/"), std::string::npos);
    EXPECT_EQ(TestLog::Count("Download Url: " + CategoryLocation::Url()), 1) << "from the testers' host";
}

} // namespace
} // namespace plinkary

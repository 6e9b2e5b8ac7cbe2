/*
 * Drives the word-list tool as a tester does, from the name dialog through the category list and a
 * round to the rating page and back. What a round leaves is read from its log file, and what
 * start-up does from the lines in the test log. Log files and preferences outlive a relaunch,
 * which lets the upload tests see what the next start sends. The release variant reuses the same
 * helpers with another tool option.
 */
#include "app/OnlineServices.h"
#include "core/debug/DebugMode.h"
#include "core/state/MemCached.h"
#include "engine/device/Device.h"
#include "engine/storage/Preferences.h"
#include "foundation/files/Files.h"
#include "round/match/MatchData.h"
#include "round/modes/GameModes.h"
#include "server/FaultInjector.h"
#include "support/TestLog.h"
#include "support/game/GameTest.h"
#include "tools/qa/playlog/ProcessTesting.h"
#include "tools/qa/wordlist/WordListKeys.h"
#include "ui/manager/UIManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace plinkary {
namespace {

using testing::HasSubstr;

class WordListToolTest : public GameTest {
protected:
    WordListToolTest() {
        options.tool = "word-list";
        // Some tests let a round's clock run out before the next button appears, so waiting needs
        // far more time than a page change does.
        patience = 70s;
    }

    std::filesystem::path LogOf(std::string_view categoryId) const {
        return ProcessTesting::CombinePath(ProcessTesting::FileNameOf(categoryId));
    }

    /// Signs in, says who is testing, and picks the category.
    void StartTest(std::string_view categoryId, bool doubleTap = false) {
        Boot();
        ExpectUi("CategoryListUI");
        Tap("search");
        Type(categoryId);
        Tap("LabelView");
        // A second tap on the row opens the category just as the choose button does.
        Tap(doubleTap ? "LabelView" : "choose");
        ExpectUi("Game.CoreGameUI");
        // The round's screen can be up before the answer field takes text, and typing earlier
        // would be lost to the round.
        WaitFor("the answer field", [this] { return GetDriver().CanType(); });
    }

    /// A first start: the tester gives a name and a gender.
    void SignIn(std::string_view name, std::string_view gender) {
        Launch();
        // The name is asked for in the middle of start-up, so it must be answered before Boot, and
        // the gender only after it.
        WaitFor("the name dialog", [this] { return Sees("What's your name ?"); });
        Enter(name);
        Boot();
        Tap(gender);
    }

    /// Lets the round's clock run out and goes back to the list without rating it.
    void EndRoundForTheList() {
        // This button comes up when the time is over, so the tap is also where the rest of the
        // round is waited out.
        Tap("No, thanks");
        ExpectUi("Game.WordListVerifyEndRound");
        Tap("exit");
        ExpectUi("CategoryListUI");
    }
};

TEST_F(WordListToolTest, APlayTestWritesItsLogWhichTheNextStartUploadsOnce) {
    Launch();
    WaitFor("the name dialog", [this] { return Sees("What's your name ?"); });
    Enter("Ada");
    Boot();
    Tap("Female");
    StartTest("ID_AN_009");
    Enter("lion");
    Enter("not an animal");
    Tap("No, thanks");
    ExpectUi("Game.WordListVerifyEndRound");
    Tap("fun3");
    Tap("hard5");
    Tap("feedback");
    Type("Fine, \"mostly\"");
    Tap("exit");
    ExpectUi("CategoryListUI");

    const std::string log = Files::Read(LogOf("ID_AN_009"));
    EXPECT_THAT(log, HasSubstr("\"lion\",\"lion\",10,N,"));
    EXPECT_THAT(log, HasSubstr(",Test 1,,tester_word_list_Ada - Female - "));
    // The ratings fun3 and hard5 end the log as 3 and 5. The feedback follows in CSV quoting, with
    // its inner quotes doubled, and a blank line closes the round.
    EXPECT_THAT(log, HasSubstr(",3,5,\"Fine, \"\"mostly\"\"\"\n\n"));
    EXPECT_EQ(TestLog::Count("Upload file "), 0);

    Relaunch();
    Boot();
    EXPECT_EQ(TestLog::Count("Upload file ID_AN_009.csv"), 1);
    // The file's name in this preference is what keeps a later start from sending it again, so the
    // relaunch below must wait for it.
    WaitFor("the upload",
            [] { return Preferences::Get().GetString(WordListKeys::fileSync).find("ID_AN_009") != std::string::npos; });
    EXPECT_FALSE(Sees("What's your name ?"));

    Relaunch();
    Boot();
    // The count runs on over relaunches, so still one means that the third start sent nothing.
    EXPECT_EQ(TestLog::Count("Upload file ID_AN_009.csv"), 1);
}

TEST_F(WordListToolTest, OpeningTheListMidRoundSavesTheRoundAndAskNoFeedback) {
    Launch();
    WaitFor("the name dialog", [this] { return Sees("What's your name ?"); });
    Enter("Bo");
    Boot();
    Tap("Male");
    StartTest("ID_AN_009", true);
    Enter("zebra");
    // Leaving this way skips the rating page, so the log has to be written without the tester's
    // ratings.
    PressBack();
    ExpectUi("CategoryListUI");
    EXPECT_THAT(Files::Read(LogOf("ID_AN_009")), HasSubstr(",Test 1,,tester_word_list_Bo - Male - "));
}

TEST_F(WordListToolTest, BackAtTheListTheLetterRoundFollowsTheSwitchWhateverTheCategory) {
    SignIn("Di", "Male");
    EXPECT_EQ(TestLog::Count("Check Manifest Version  -- Current Version "), 1);
    // The switch is on before the round starts, yet that round ignores it; it takes effect once
    // the tool is back at the list.
    DebugMode::SetEnableAlternativeBonusRoundWordListTool(true);
    StartTest("ID_AN_017_A");
    // Looks the match up anew at each call, so the second check reads the match cached after the
    // round. It may be called only once a match with this mode is cached, since the callers use
    // the result unchecked.
    const auto letterRound = [] {
        return MemCached::Get<MatchPtr>(MatchData::CacheKey)->gameModeData.Find<FreeStyleLetterRoundWordListMode>();
    };
    EXPECT_FALSE(letterRound()->enabled) << "a category with a letter plays its first round without one";
    Enter("ant");
    EndRoundForTheList();
    EXPECT_TRUE(letterRound()->enabled);
}

class WordListReleaseToolTest : public WordListToolTest {
protected:
    // Runs after the base constructor, so it replaces the tool chosen there and keeps the long
    // patience.
    WordListReleaseToolTest() { options.tool = "word-list-release"; }
};

TEST_F(WordListReleaseToolTest, TheBuildOnTheAppsOwnManifestPlaysATestRoundAndLogsIt) {
    SignIn("Ed", "Female");
    // The ordinary build logs one such check at this point; this one must log none.
    EXPECT_EQ(TestLog::Count("Check Manifest Version "), 0);
    StartTest("ID_AN_009");
    Enter("lion");
    EndRoundForTheList();
    EXPECT_THAT(Files::Read(LogOf("ID_AN_009")), HasSubstr("\"lion\",\"lion\",10,N,"));
}

TEST_F(WordListToolTest, WithoutTheGameServerStartUpAsksAfterEveryTwoAttemptsAndGoesOnOnceItAnswers) {
    Launch();
    // Goes offline once the launch is under way, so that it is the game service's start that
    // fails.
    Device::Get().SetOnline(false);
    WaitFor("the error", [this] { return Sees("Please check your connection!"); });
    EXPECT_EQ(TestLog::Count("The game service did not start"), 2);
    Tap("OK");
    // Without this wait the next one would be met at once by the dialog that is still closing.
    WaitFor("the dialog to close", [this] { return !Sees("Please check your connection!"); });
    WaitFor("the error again", [this] { return Sees("Please check your connection!"); });
    // Two attempts before the first dialog and two more after OK make four.
    EXPECT_EQ(TestLog::Count("The game service did not start"), 4);

    Device::Get().SetOnline(true);
    Tap("OK");
    WaitFor("the name dialog", [this] { return Sees("What's your name ?"); });
    // Still four, so the first attempt after going online succeeded.
    EXPECT_EQ(TestLog::Count("The game service did not start"), 4);
}

TEST_F(WordListToolTest, AFailedUploadTakesTheCoverAwayAndIsOfferedAgainAtTheNextStart) {
    Launch();
    WaitFor("the name dialog", [this] { return Sees("What's your name ?"); });
    Enter("Cy");
    Boot();
    // A log written by hand in the tool's own layout, header, row and blank line, spares this test
    // a played round.
    Files::WriteAtomically(LogOf("ID_X"), std::string(ProcessTesting::HEADER) + "\n\"a\",\"-\",0,-,1.00 ,Test 1,,\n\n");

    Relaunch();
    server::FaultInjector& faults = OnlineServices::Get().Faults();
    // Set between the relaunch and Boot, so that the start's first upload already meets the
    // refusal.
    faults.Refuse("file.upload", 400, 0, server::FaultInjector::always);
    Boot();
    WaitFor("the cover to go", [this] { return !Service<UIManager>().LoadingShowing(); });
    // One call in all: a refused upload is not repeated within the same start.
    EXPECT_EQ(faults.Count("file.upload"), 1);
    // The failed file is left out of the record, which is why the next start offers it again.
    EXPECT_THAT(Preferences::Get().GetString(WordListKeys::fileSync), testing::Not(HasSubstr("ID_X")));

    faults.Clear();
    Relaunch();
    Boot();
    WaitFor("the upload",
            [] { return Preferences::Get().GetString(WordListKeys::fileSync).find("ID_X") != std::string::npos; });
}

} // namespace
} // namespace plinkary

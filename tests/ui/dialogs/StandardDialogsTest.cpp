/*
 * Shows the confirm, information, waiting and loading UIs over a background screen and answers
 * them by button, back key or time. Callbacks made by one helper write their word into a list, so
 * the tests can check which ran and in what order. The rest is judged by the UIs still shown and
 * the texts on them.
 */
#include "content/localization/LocalizationSystem.h"
#include "support/TestLog.h"
#include "support/game/UITest.h"
#include "ui/dialogs/StandardConfirm.h"
#include "ui/dialogs/UIManagerExtension.h"

namespace plinkary {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class StandardDialogs : public UITest {
protected:
    StandardDialogs() { Ui().Show("Game.BackgroundScreen"); }

    Callback<> Note(std::string what) {
        // The word is captured by value, since the callback runs long after this function has
        // returned.
        return {&owner, [this, what] { heard.push_back(what); }};
    }

    StandardConfirm Resign() {
        return StandardConfirm::MakeYesNo("Resign?", "Your opponent will win this match.", Note("yes"), Note("no"));
    }

    std::vector<std::string> heard;
};

TEST_F(StandardDialogs, EitherAnswerRunsItsActionsAndCloses) {
    // The added action runs behind the one from MakeYesNo, hence "yes" before "yes again". The new
    // label replaces "Yes" on the button, so the test has to tap "Resign".
    Ui().Show<StandardConfirmDialog>(Resign().AddAccept(Note("yes again")).SetTextAccept("Resign"));
    Settle();
    Shot("confirm");
    Tap("Resign");
    ExpectNoUi("Game.StandardConfirmDialog");

    Ui().Show<ConfirmDeleteAccountDialog>(Resign());
    Settle();
    Shot("confirm-delete");
    Tap("No");
    ExpectNoUi("Game.ConfirmDeleteAccountDialog");

    EXPECT_THAT(heard, ElementsAre("yes", "yes again", "no"));
}

TEST_F(StandardDialogs, TheBackKeyClosesAQuestionUnansweredUnlessItIsDisabled) {
    StandardConfirm insistent = Resign();
    insistent.disableBackKey = true;
    // The insistent question goes below the ordinary one. The first press closes the upper dialog,
    // and the second reaches the insistent one and changes nothing.
    Ui().Show<StandardConfirmDialog>(insistent);
    Ui().Show<ConfirmDeleteAccountDialog>(Resign());

    for (int presses = 0; presses < 2; ++presses) {
        Settle();
        PressBack();
    }
    Settle();

    EXPECT_THAT(GetDriver().Uis(), ElementsAre("Game.BackgroundScreen", "Game.StandardConfirmDialog"));
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(StandardDialogs, AFriendRequestShowsTheNameLiterallyAndOpensTheProfile) {
    BindDatabase();
    Ui().Show<StandardConfirmDialog>(RequestFriend{
        .profile = {.name = "<size=300>Mo"},
        .onAccept = Note("accept"),
        .onOpenProfile = Note("profile"),
    });
    Settle();
    Shot("friend-request");
    // The name holds a rich text tag, which must appear as typed and not enlarge the text.
    ExpectText("<size=300>Mo would like to connect");

    // Opening the profile does not answer the request, so "Yes" can still be tapped afterwards.
    Tap("icon");
    Tap("Yes");
    EXPECT_THAT(heard, ElementsAre("profile", "accept"));
}

TEST_F(StandardDialogs, ConfirmingTheExitQuits) {
    UIManagerExtension::BackKeyConfirmExit(Ui());
    Settle();
    Shot("quit");
    ExpectText("Do you want to quit the game?");
    Tap("Yes");
    EXPECT_TRUE(engine.IsQuitRequested());
}

TEST_F(StandardDialogs, InformationReportsItsClosingByButtonBackKeyOrTime) {
    const auto error = StandardInformation::MakeOk("Error", "Please check your internet connection and try again");
    UIManagerExtension::ShowBuiltInDialog(Ui(), error, Note("button"));
    Settle();
    Shot("information");
    Tap("OK");
    Settle();

    UIManagerExtension::ShowBuiltInDialog(Ui(), error, Note("back"));
    Settle();
    PressBack();
    Settle();

    // No button text is given here, so the dialog has no OK and closes by its time alone.
    UIManagerExtension::ShowBuiltInDialog(Ui(),
                                          {.title = "Logged in",
                                           .message = "Welcome back!",
                                           .displayIcon = true,
                                           .timeAppear = 3s,
                                           .iconHeaderName = "fb"},
                                          Note("time"));
    // At 2.9 seconds the three are not yet over and nothing new may be heard; 1.2 seconds later,
    // at 4.1, the closing must have been reported.
    Wait(2.9s);
    Shot("information-timed");
    EXPECT_FALSE(CanTap("OK"));
    EXPECT_THAT(heard, ElementsAre("button", "back"));
    Wait(1.2s);
    EXPECT_THAT(heard, ElementsAre("button", "back", "time"));
}

TEST_F(StandardDialogs, ADialogWithoutItsRecordSaysSoAndCanStillBeClosed) {
    Ui().Show<StandardConfirmDialog>();
    Settle();
    // The missing record raises an exception while the dialog is being shown, yet the dialog stays
    // on the stack and the back key still works on it.
    EXPECT_TRUE(TestLog::TakeException("needs a StandardConfirm"));
    PressBack();
    ExpectNoUi("Game.StandardConfirmDialog");
}

TEST_F(StandardDialogs, ASecondWaitChangesTheTextAndNeedsItsOwnHide) {
    Ui().ShowWaiting("Logging in...");
    Settle();
    // The waits are counted: two shows and one hide leave one open, and it keeps the text of the
    // latest show.
    Ui().ShowWaiting("Finding an opponent...");
    Ui().HideWaiting();
    // A wait is not the player's to end, so the back key must leave it open.
    PressBack();
    Wait(2s);
    Shot("waiting");
    EXPECT_TRUE(Sees("Finding an opponent..."));

    Ui().HideWaiting();
    ExpectNoUi("Game.WaitingDialog");
}

TEST_F(StandardDialogs, AnErrorDuringLoadingCanBeAnswered) {
    Ui().Show("Game.ChattingScreen");
    Ui().ShowLoading();
    Wait(1s);
    Shot("loading");
    EXPECT_FALSE(CanTap("back"));

    // The dialog goes above the cover, so its button can be tapped while the screen beneath stays
    // locked.
    Ui().Show<StandardInformationDialog>(StandardInformation::MakeOk("Network Error", "Try again"));
    Tap("OK");
    Settle();
    // With the dialog gone the key meets the cover again, so the chat screen must not close.
    PressBack();
    Settle();
    EXPECT_THAT(GetDriver().Uis(), ElementsAre("Game.BackgroundScreen", "Game.ChattingScreen", "WaitingCover"));
}

TEST_F(StandardDialogs, TheInformationsButtonSpeaksThePlayersLanguage) {
    UseLanguage(SystemLanguage::Spanish);
    Ui().Show<StandardInformationDialog>(StandardInformation::MakeOk("New Settings", "A restart is required"));
    Settle();
    ExpectText("New Settings");
    // The button's label comes from the language table, while the title is shown as it was passed
    // in.
    Tap("Vale");
    ExpectNoUi("Game.StandardInformationDialog");
}

TEST_F(StandardDialogs, TheFixedPagesFitInEveryLanguageAndClose) {
    const std::pair<std::string, std::string> pages[] = {
        {"Game.BonusPointInfoDialog", "ok"}, {"Game.ChattingScreen", "back"}, {"Game.RewardScreen", "back"}};
    for (const auto& [page, wayOut] : pages) {
        Ui().Show(page);
        Settle();
        // The page stays open while the language changes, so its texts must adapt in place. The
        // next page then opens in the last language of the list.
        for (const SystemLanguage language : LocalizationSystem::GetSupportLanguages()) {
            UseLanguage(language);
            ExpectNothingCut();
        }
        Shot(page);
        Tap(wayOut);
        ExpectNoUi(page);
    }
}

} // namespace
} // namespace plinkary

/*
 * Drives a time trial on its real screen: answers are typed and buttons tapped, then the shown
 * texts and the controller's chain are compared. The fixture swaps in the time trial controller,
 * and StartRun hands it the match and waits until the field is open. Moving to the next category
 * is animated, so tests wait for the chain's index, and before a further answer also for the
 * animation's end.
 */
#include "content/localization/LocalizationSystem.h"
#include "core/debug/DebugMode.h"
#include "core/inventory/GameItem.h"
#include "core/state/MemCached.h"
#include "progression/timetrial/TimeTrialCategoryView.h"
#include "progression/timetrial/TimeTrialModeCoreGameController.h"
#include "progression/timetrial/TimeTrialModeCoreGameUI.h"
#include "support/game/RoundScreenTest.h"
#include "ui/manager/UIManager.h"

namespace plinkary {
namespace {

/// A time trial on its real screen, from "Wild animals of Africa", with 15 s on the clock.
class TimeTrialScreenTest : public RoundScreenTest {
protected:
    void SetUp() override {
        RoundScreenTest::SetUp();
        // The base's set-up has to come first, and the handler is connected to the new controller,
        // so it must follow this line.
        controller = std::make_unique<TimeTrialModeCoreGameController>();
        controller->OnEndGame.Connect(this, [this] { ++timesEnded; });
        AddMode<TimeTrialMode>();
    }

    void StartRun() {
        // RunGame takes no argument, so the match has to be in the cache before the call.
        MemCached::Set(MatchData::CacheKey, match);
        controller->RunGame();
        ExpectUi("Game.TimeTrialModeCoreGameUI");
        WaitForField();
    }

    // The cast is to a reference, so a controller of another type throws instead of giving null.
    TimeTrialModeCoreGameController& Game() { return dynamic_cast<TimeTrialModeCoreGameController&>(*controller); }
};

TEST_F(TimeTrialScreenTest, AnAnswerBuysTimeAndTheExtraTimeIsOfferedOnceARun) {
    SetHeld(ItemId::ExtraTime, 3);
    StartRun();
    Wait(2s);
    // Read right before the answer, so that the two seconds gained can be compared exactly.
    const int before = SecondsShown();
    Enter("Lion");
    ExpectText("+2");
    EXPECT_EQ(SecondsShown(), before + 2);
    WaitFor("the next category", [this] { return Game().TimeTrialModel_.currentIdx == 1 && !Game().IsAnimating; });

    Wait(2.5s);
    ASSERT_TRUE(CanTap("extraTime"));
    const int shown = SecondsShown();
    Tap("extraTime");
    Wait(0.5s);
    // A lower bound, because the clock runs on during the half second waited.
    EXPECT_GE(SecondsShown(), shown + 13);
    EXPECT_EQ(Held(ItemId::ExtraTime), 2);
    EXPECT_FALSE(CanTap("extraTime"));
    // Two are still held, yet the offer stays closed even when the clock has run far down again.
    Wait(16s);
    EXPECT_FALSE(CanTap("extraTime"));
}

TEST_F(TimeTrialScreenTest, TestersSkipACategoryWithAButtonInThePlayersLanguage) {
    // Flag and language are both set before the screen is made, so the button is there from the
    // start and already in French.
    DebugMode::SetDebugEnable(true);
    Service<LocalizationSystem>().currentLanguage = SystemLanguage::French;
    StartRun();
    EXPECT_EQ(TextOf("debugExtraAnswer"), "Passer");
    Tap("debugExtraAnswer");
    WaitFor("the next category", [this] { return Game().TimeTrialModel_.currentIdx == 1; });
}

TEST_F(TimeTrialScreenTest, AForcedShadeTakesItsColourAtOnceAndAnotherFades) {
    StartRun();
    TimeTrialCategoryView& row = *Service<UIManager>()
                                      .FindPresent<TimeTrialModeCoreGameUI>()
                                      .at(0)
                                      ->GetNode()
                                      .GetComponentsInChildren<TimeTrialCategoryView>()
                                      .at(0);
    const Node& card = row.GetNode().Require("card");
    const auto colour = [&] { return card.Get<Color>("color"); };

    // Forcing gives a known starting colour, whatever shade the row had before.
    row.SetShade(0, true);
    const Color unshaded = colour();
    row.SetShade(3, true);
    const Color shaded = colour();
    EXPECT_FALSE(shaded == unshaded);

    // Without force the colour must still be the old one right after the call, and reach the new
    // one within half a second.
    row.SetShade(0, false);
    EXPECT_TRUE(colour() == shaded);
    Wait(0.5s);
    EXPECT_TRUE(colour() == unshaded);
}

TEST_F(TimeTrialScreenTest, AWordThatFinishedTheSameCategoryEarlierIsToldAndFinishesNothing) {
    StartRun();
    TimeTrialModel& chain = Game().TimeTrialModel_;
    // The chain meets the same category again next.
    chain.categories.at(1).category = chain.categories.at(0).category;
    Wait(1s);
    Enter("Lion");
    WaitFor("the next category", [&] { return chain.currentIdx == 1 && !Game().IsAnimating; });

    Enter("Lion");
    ExpectUi("Game.NotificationDuplicateAnswer");
    ExpectText("You already played that word");
    // The first notice has to be gone before the word is entered again, or the next check could
    // meet the old one.
    ExpectNoUi("Game.NotificationDuplicateAnswer");

    // The language changes in the middle of the run, so the text must be looked up when the notice
    // is shown.
    Service<LocalizationSystem>().currentLanguage = SystemLanguage::French;
    Enter("Lion");
    ExpectText("Tu as déjà joué ce mot");
    Shot("time_trial_repeat_fr");
    EXPECT_EQ(chain.currentIdx, 1);
    EXPECT_EQ(chain.CurrentCategory().finish, FinishCategory::None);
    // The refused word left the category open, so another answer still finishes it and moves the
    // chain to index 2.
    Enter("Zebra");
    WaitFor("the category after", [&] { return chain.currentIdx == 2; });
}

TEST_F(TimeTrialScreenTest, AnAnswerEndedWhileTheIntroPlaysCountsOnceTheClockRuns) {
    MemCached::Set(MatchData::CacheKey, match);
    // StartRun is not used, because it would wait for the field, and this answer must be typed
    // before that opens.
    controller->RunGame();
    WaitFor("the category", [this] { return Sees("Wild animals of Africa"); });
    ASSERT_FALSE(GetDriver().CanType()) << "The field is not open yet";
    GetDriver().Type("lion");
    GetDriver().Press(DriverKey::Enter);
    // No Enter follows, so this is an unfinished word that must neither be judged nor be lost.
    GetDriver().Type("zeb");

    WaitFor("the next category", [this] { return Game().TimeTrialModel_.currentIdx == 1; });
    EXPECT_EQ(Game().TimeTrialModel_.categories.at(0).finish, FinishCategory::Correct);
    EXPECT_EQ(TextOf("answerInput"), "zeb") << "What was typed after it stays in the field";
}

} // namespace
} // namespace plinkary

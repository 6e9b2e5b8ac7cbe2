/*
 * Plays rounds on the real round screen against a stepped clock and checks what makes the seconds
 * shown go down, stand still or go up, and how a round ends. The fixture binds one fake ad service
 * and keeps a handle on it, so a test can change the ad's answer while the round runs. A test
 * usually sets the held revives before StartRound, lets time pass by waiting or by leaving the
 * app, then reads the clock and the count of ended rounds. Whether a revive is offered at zero
 * seconds depends on those held revives and on the ad.
 */
#include "core/debug/DebugMode.h"
#include "core/events/GameEvent.h"
#include "core/events/GameEventManager.h"
#include "core/inventory/GameItem.h"
#include "core/player/UserCategory.h"
#include "engine/Engine.h"
#include "round/screen/CoreGameUI.h"
#include "support/game/FakeAds.h"
#include "support/game/RoundScreenTest.h"

#include <gmock/gmock.h>

namespace plinkary {
namespace {

using testing::ElementsAre;

class RoundTimeTest : public RoundScreenTest {
protected:
    void SetUp() override {
        RoundScreenTest::SetUp();
        Container::Global().Bind<IAds>(ads);
        // With no ad ready and no revive held, a round ends without an offer in between. Tests
        // about the ad turn this back on.
        ads->ready = false;
    }

    // The time passes between Suspend and Resume, so the round has to take the whole gap into
    // account at once when it comes back. The frames run afterwards let the screen react before
    // the test looks at it.
    void LeaveAppFor(Seconds time) {
        Engine::Get().Suspend();
        Engine::Get().Step(time);
        Engine::Get().Resume();
        RunFrames();
    }

    /// Into `pitches`.
    void ListenToPitches() {
        Service<GameEventManager>().Listen(
            {this, [this](int, const Param& pitch) { pitches.push_back(*pitch.As<float>()); }},
            {GameEvent::BGM::ChangePitch});
    }

    // On a desktop the field keeps the focus throughout, so a first Escape is the back key whatever was tapped.
    void ExpectTheFirstBackKeyToQuitAfterTapping(std::string_view control) {
        // Without a held revive nothing can come between the back key and the end of the round, so
        // one ended round proves that a single press was enough.
        SetHeld(ItemId::Revive, 0);
        StartRound();
        Enter("lion");
        Wait(2s);
        Tap(control);
        Wait(0.5s);
        EXPECT_TRUE(GetDriver().CanType()) << "the field has the focus";
        PressBack();
        Wait(5s);
        EXPECT_EQ(timesEnded, 1);
    }

    // The container gets the same object, so changes made through this pointer also reach a round
    // that is already running.
    const std::shared_ptr<FakeAds> ads = std::make_shared<FakeAds>();
    std::vector<float> pitches;
};

// The round starts at 45 seconds, so 37 seconds later 8 are left. Extra time adds 15 and one
// second passes: 8 + 15 - 1 = 22. The pitch therefore goes up twice, once in each low stretch, and
// comes back to 1 both times. The play time is 45 + 15 = 60.
TEST_F(RoundTimeTest, ExtraTimeIsUsedOnceAndCalmsTheWarningUntilTheClockRunsOut) {
    ListenToPitches();
    SetHeld(ItemId::Revive, 0);
    StartRound();
    Enter("lion");
    Wait(37s);
    EXPECT_EQ(SecondsShown(), 8);
    Shot("round_warning");

    Tap("extraTime");
    Wait(1s);
    EXPECT_EQ(SecondsShown(), 22);
    EXPECT_FALSE(CanTap("extraTime"));
    Shot("round_extra_time");

    WaitForEnd();
    EXPECT_THAT(pitches, ElementsAre(1.5f, 1, 1.5f, 1));
    EXPECT_EQ(Screen().GetPlayTime(), 60);
    EXPECT_EQ(Record<UserCategory>().PlayedVersusCount("ID_AN_009"), 1);
    Screen().Hide();
    ExpectNoUi("Game.CoreGameUI");
}

// A minute away is longer than the 45 seconds of the round, so the warning never sounds, yet the
// pitch is still set to 1 once.
TEST_F(RoundTimeTest, TheMusicCalmsWhenTheBarEmptiesEvenWithoutAWarning) {
    ListenToPitches();
    SetHeld(ItemId::Revive, 0);
    StartRound();
    LeaveAppFor(1min);
    WaitForEnd();
    EXPECT_THAT(pitches, ElementsAre(1)) << "the suspension used the round up before any warning";
}

TEST_F(RoundTimeTest, AnExtraTimeThatCannotBeUsedSaysWhy) {
    AddMode<QuickDrawBonusMode>();
    StartRound();
    EXPECT_FALSE(CanTap("extraTime"));
    ExpectText("Extra time opens once the quick draw is over");
    WaitFor("the end of the quick draw", [this] { return CanTap("extraTime"); });
    ExpectNoText("Extra time opens once the quick draw is over");
    Tap("extraTime");
    ExpectText("Extra time is used up for this round");
}

TEST_F(RoundTimeTest, LeavingTheAppCostsTimeAndATestersPauseDoesNot) {
    DebugMode::SetDebugEnable(true);
    AddMode<QuickDrawBonusMode>();
    StartRound();
    // The two taps put 20 seconds of pause around nothing else. The full 45 seconds afterwards
    // show that none of them were charged.
    Tap("pause");
    Wait(20s);
    Tap("pause");
    Enter("lion");
    EXPECT_EQ(SecondsShown(), 45);
    ExpectText("+5");

    LeaveAppFor(20s);
    // Away time is charged in full: 45 - 20 = 25, and a margin of one second covers the frames
    // around it.
    EXPECT_NEAR(SecondsShown(), 24, 1);
}

TEST_F(RoundTimeTest, AReviveIsPaidAndOfferedOnce) {
    SetHeld(ItemId::Revive, 2);
    StartRound();
    LeaveAppFor(1min);
    ExpectUi("Game.ReviveDialog");
    Wait(2s);
    Shot("revive");
    // The back key must not dismiss the offer, since the next line still has to find the revive
    // button.
    PressBack();
    Tap("revive");
    WaitForField();
    EXPECT_EQ(SecondsShown(), 15);
    EXPECT_EQ(timesEnded, 0);

    // A revive gives 15 seconds. Once they are over the round ends without a second offer, though
    // one of the two revives is still held.
    Wait(15.1s);
    EXPECT_EQ(timesEnded, 1);
    EXPECT_EQ(Held(ItemId::Revive), 1);
}

TEST_F(RoundTimeTest, AReviveThatCanNoLongerBePaidEndsTheRound) {
    StartRound();
    LeaveAppFor(1min);
    ExpectUi("Game.ReviveDialog");
    // The offer was made while a revive was held. Taking it away under the open dialog shows that
    // the price is checked again at the tap.
    SetHeld(ItemId::Revive, 0);
    Tap("revive");
    Wait(1s);
    EXPECT_EQ(timesEnded, 1);
}

TEST_F(RoundTimeTest, ADeclinedAdLetsTheOfferRunOutFromWhereItStood) {
    SetHeld(ItemId::Revive, 0);
    *ads = {};
    ads->agrees = false;
    StartRound();
    LeaveAppFor(1min);
    Wait(5s);
    Tap("watchAd");
    // The offer was still open after 5 seconds, so it lasts longer than that. Had the declined ad
    // started it afresh, it would not be over 4 seconds later.
    Wait(4s);
    EXPECT_THAT(ads->asked, ElementsAre("confirm revive"));
    EXPECT_EQ(timesEnded, 1);
}

TEST_F(RoundTimeTest, AWatchedAdRevives) {
    SetHeld(ItemId::Revive, 0);
    ads->ready = true;
    StartRound();
    LeaveAppFor(1min);
    Tap("watchAd");
    WaitForField();
    EXPECT_EQ(SecondsShown(), 15);
}

TEST_F(RoundTimeTest, TheFirstBackKeyQuitsAfterAPowerUpTookTheTap) {
    ExpectTheFirstBackKeyToQuitAfterTapping("extraAnswer");
}

TEST_F(RoundTimeTest, TheFirstBackKeyQuitsAfterAClickIntoTheField) {
    ExpectTheFirstBackKeyToQuitAfterTapping("answerInput");
}

// Back is pressed twice, 0.4 seconds in. The round must end within 4 seconds, far sooner than its
// 45, and reaching zero this way must not bring up the revive dialog.
TEST_F(RoundTimeTest, AQuitEvenBeforeTheStartRunsTheClockDownWithoutARevive) {
    ShowRound();
    Wait(0.4s);
    PressBack();
    PressBack();
    Wait(4s);
    EXPECT_EQ(timesEnded, 1);
    EXPECT_FALSE(SeesUi("Game.ReviveDialog"));
}

} // namespace
} // namespace plinkary

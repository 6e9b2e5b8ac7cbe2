/*
 * Plays time trial runs from the menu page through the round to the result and the leaderboard,
 * and checks what the statistics record. The answers are read from the running game's current
 * category, so the tests do not depend on which categories come up. Each step waits until the game
 * has moved on to the next category, because input is ignored during the change. One test records
 * a match directly instead of playing, to look at the page alone.
 */
#include "analytics/RecordingAnalytic.h"
#include "content/localization/LocalizationSystem.h"
#include "core/player/UserProfile.h"
#include "core/time/TimeSystem.h"
#include "engine/motion/Animator.h"
#include "menus/sections/SectionBUI.h"
#include "progression/timetrial/TimeTrialModeCoreGameController.h"
#include "progression/timetrial/TimeTrialModeCoreGameUI.h"
#include "progression/timetrial/TimeTrialScreen.h"
#include "round/statistics/UserStatistic.h"
#include "support/game/OnlineGameTest.h"
#include "ui/manager/UIManager.h"

namespace plinkary {

class SectionHolder;

namespace {

/// A guest who has reached the time trial's rank, on its page.
class TimeTrialJourneyTest : public OnlineGameTest {
protected:
    void SetUp() override {
        StartAsGuest();
        Me().userExperience.currentRank = 5;
        Me().userExperience.CheckRankAndExperience();
        Me().IsUnlockPageTimeTrial = true;
        Saved<UserProfile>().Save();
        // The menu is closed and shown again so that it opens with the rank and the flag saved
        // above.
        Service<UIManager>().Hide<SectionHolder>();
        WaitFor("the menu to close", [] { return !FindObjectOfType<SectionBUI>(); });
        Service<UIManager>().Show<SectionHolder>();
        ExpectMenu();
        patience = 90s;
    }

    // May be called only while the round's screen exists, as StartRun() makes sure. The screen is
    // looked up at each call, so after "playAgain" this gives the new run's controller.
    static TimeTrialModeCoreGameController& Game() {
        return FindObjectOfType<TimeTrialModeCoreGameUI>()->TimeTrialController();
    }

    void StartRun() {
        Tap("tabTimeTrial");
        Wait(1s);
        Tap("playTimeTrial");
        WaitFor("the run", [this] { return GetDriver().CanType() && FindObjectOfType<TimeTrialModeCoreGameUI>(); });
    }

    /// Answers the category on screen and waits for the next.
    void AnswerCurrent() {
        // Read before the answer is sent, because a right answer moves the index on.
        const int index = Game().TimeTrialModel_.currentIdx;
        Enter(Game().category->answers.front().answer);
        // The index alone is not enough: while the change is still animating, the next answer
        // would be ignored.
        WaitFor("the next category", [&] { return Game().TimeTrialModel_.currentIdx > index && !Game().IsAnimating; });
    }

    Statistic& Statistics() { return *Saved<UserStatistic>().statistic; }
};

TEST_F(TimeTrialJourneyTest, ARunEndsOnItsResultWhichIsRecordedAndRanked) {
    StartRun();
    Wait(1s);
    Shot("time-trial-round");
    for (int answered = 0; answered < 3; ++answered) {
        AnswerCurrent();
    }
    Enter("zzzz not an answer");
    Wait(0.3s);
    Shot("time-trial-ladder");

    Tap("next");
    ExpectUi("Game.TimeTrialResultScreen");
    Wait(1.5s);
    Shot("time-trial-result");
    // The wrong entry adds nothing, so the score is 3. The run leaves a single entry on the
    // leaderboard and one daily best.
    EXPECT_EQ(Statistics().leaderboardTimeTrialScore, 3);
    ASSERT_EQ(Statistics().GetLeaderboardTimeTrial().size(), 1U);
    EXPECT_EQ(Statistics().GetDailyBest().size(), 1U);
    ExpectText("#1");
    const std::vector<std::string> sent = SentToFile("firebase");
    for (const char* event : {"FTUE4b_FirstAnswer", "FTUE5b_ResultScreen", "TimeTrial_Complete"}) {
        // Exactly once each, so the first-answer event is not repeated by the second and third
        // answers.
        EXPECT_EQ(std::ranges::count(sent, event), 1) << event;
    }

    Tap("back");
    ExpectMenu();
    Tap("tabTimeTrial");
    ExpectText("Correct answers: 3");
    Shot("time-trial-page");
    Tap("timeTrialLeaderboard");
    ExpectUi("Game.TimeTrialLeaderboardScreen");
    ExpectText("Ada");
    // Nobody else has played yet: the board says so rather than stand empty.
    ExpectText("Other players show up here as soon as they have played.");
    Wait(1s);
    Shot("time-trial-leaderboard");
}

TEST_F(TimeTrialJourneyTest, ThePageComesInAndItsRowsFollowTheLanguage) {
    // Gives the page a score to show without playing a run.
    Statistics().RecordMatch({.PlayedTime = 45, .Score = 7, .TimePlayedAt = TimeSystem::Now()});
    Saved<UserStatistic>().Save();
    Tap("tabTimeTrial");
    WaitFor("the page's entrance", [] {
        const TimeTrialScreen* const page = FindObjectOfType<TimeTrialScreen>();
        // The page may not exist yet while the wait polls; the null is passed on and the wait
        // simply continues.
        const Animator* const animator = page ? Animator::Of(page->GetNode()) : nullptr;
        return animator && animator->IsInState("enter");
    });
    ExpectText("Correct answers: 7");

    auto& localization = Service<LocalizationSystem>();
    localization.currentLanguage = SystemLanguage::French;
    // The page stays open, so its row has to rebuild its text, number included, when the labels
    // are refreshed.
    localization.RefreshLabels();
    // French sets a no-break space before the colon, written here as its two UTF-8 bytes.
    ExpectText("Bonnes réponses\xC2\xA0: 7");
}

TEST_F(TimeTrialJourneyTest, ACategoryMovesOnByItsTimerAndIgnoresTypingWhileItMoves) {
    StartRun();
    const std::string first = Game().category->id;
    Enter(Game().category->answers.front().answer);
    // Sent while the category is already changing, so it is dropped although it is one of the
    // category's answers.
    Enter(Game().category->answers.back().answer);
    EXPECT_EQ(Game().AnswerViewModels().size(), 1U);
    WaitFor("the second category", [] { return Game().TimeTrialModel_.currentIdx == 1 && !Game().IsAnimating; });
    EXPECT_NE(Game().category->id, first);
    Type("blender");
    EXPECT_EQ(TextOf("answerInput"), "blender") << "what was sent while it moved is not left in the field";

    // The wait outlasts the category's timer. "blender" was typed but never sent, so the category
    // has to finish as timed out and the number of answers stays at one.
    Wait(11.5s);
    ASSERT_GE(Game().TimeTrialModel_.currentIdx, 2);
    EXPECT_EQ(Game().TimeTrialModel_.categories[1].finish, FinishCategory::TimeOut);
    EXPECT_EQ(Game().AnswerViewModels().size(), 1U);
}

TEST_F(TimeTrialJourneyTest, PlayingAgainStartsAnotherRunOfTheSameMatch) {
    StartRun();
    AnswerCurrent();
    // One answer earns no experience, so the result comes straight away.
    ExpectUi("Game.TimeTrialResultScreen");
    Tap("playAgain");
    WaitFor("another run", [this] { return GetDriver().CanType() && FindObjectOfType<TimeTrialModeCoreGameUI>(); });
    // The new run must not take over the answer given in the first.
    EXPECT_TRUE(Game().AnswerViewModels().empty());
    AnswerCurrent();
    AnswerCurrent();
    Tap("next");
    ExpectUi("Game.TimeTrialResultScreen");
    // The score is the second run's 2, not the sum of both runs, while each run keeps its own
    // entry on the leaderboard.
    EXPECT_EQ(Statistics().leaderboardTimeTrialScore, 2);
    EXPECT_EQ(Statistics().GetLeaderboardTimeTrial().size(), 2U);
}

} // namespace
} // namespace plinkary

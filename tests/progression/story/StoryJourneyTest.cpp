/*
 * Plays the story mode through its screens with taps, typed answers and swipes, and compares them
 * with the saved story model, the coins and the experience. The fixture brings a guest to the
 * needed rank and reopens the menu. Tests that need a half-played level write it into the model,
 * save it and reopen the menu before going to the story page. Most of them read the coins before
 * and after, because a restart, a second tap or a second visit must not pay again.
 */
#include "core/inventory/IInventory.h"
#include "core/player/UserProfile.h"
#include "menus/sections/SectionBUI.h"
#include "progression/story/StoryModeScreen.h"
#include "progression/story/UserStoryModeModel.h"
#include "progression/tournament/TournamentConfig.h"
#include "progression/tournament/TournamentSystem.h"
#include "progression/tournament/UserTournamentModel.h"
#include "round/controller/RoundServices.h"
#include "round/tutorial/FTUEData.h"
#include "support/game/OnlineGameTest.h"
#include "ui/manager/UIManager.h"

namespace plinkary {

// Only named as a template argument for Show and Hide, so a declaration is enough.
class SectionHolder;

namespace {

/// Counts the answers that reach the challenge events.
class CountedChallenges final : public IChallengeProgress {
public:
    // Which answer it was and how long it took do not matter to the tests, only how many were
    // submitted.
    void SubmitAnswer(const AnswerViewModel&, Seconds) override { ++answers; }
    int answers = 0;
};

/// A guest who has reached the story's rank, on the story page of the menu. Level 1 asks for 3 farm animals.
class StoryJourneyTest : public OnlineGameTest {
protected:
    void SetUp() override {
        StartAsGuest();
        Me().userExperience.currentRank = 5;
        Me().userExperience.CheckRankAndExperience();
        // The notices of the pages that this rank opens have been seen.
        Me().IsUnlockPageStoryMode = true;
        Me().IsUnlockPageTournament = true;
        Me().IsUnlockPageTimeTrial = true;
        Saved<UserProfile>().Save();
        // So has the news of the tournament under way, which this rank would bring at the next start.
        TournamentSystem& tournaments = Service<TournamentSystem>();
        // The notices are marked together with the id of the tournament they belong to. With none
        // under way there is nothing to mark.
        if (const Tournament* const active = tournaments.Config().GetCurrentActiveTournament()) {
            const auto record = tournaments.Record();
            record->CurrentActiveTournamentId = active->id;
            record->HasShowNewTournamentPopup = true;
            record->HasShowTournamentEndingPopup = true;
            record->Save();
        }
        // The menu already on screen was opened before the rank and the flags changed, so it is
        // closed and shown anew.
        ReopenMenu();
        patience = 40s;
    }

    void ReopenMenu() {
        Service<UIManager>().Hide<SectionHolder>();
        // Waits until the old menu is gone; otherwise ExpectMenu() could be satisfied by the one
        // on its way out.
        WaitFor("the menu to close", [] { return !FindObjectOfType<SectionBUI>(); });
        Service<UIManager>().Show<SectionHolder>();
        ExpectMenu();
    }

    void OpenStory() {
        Tap("tabStory");
        Wait(1s);
    }

    void RollAndStart() {
        Tap("reroll");
        // "start" cannot be tapped while the reel turns, so its becoming tappable marks the end of
        // the roll.
        WaitFor("the reel to stop", [this] { return CanTap("start"); });
        Tap("start");
        WaitFor("the round", [this] { return GetDriver().CanType(); });
    }

    CountedChallenges& CountChallenges() {
        auto counter = std::make_shared<CountedChallenges>();
        // Replaces the bound service, so it has to run before the answers that a test wants
        // counted. After a restart the test calls it again and gets a new counter that begins at
        // 0.
        Container::Global().Bind<IChallengeProgress>(counter);
        return *counter;
    }

    int Coins() { return Service<IInventory>().GetItemQuantity("currency"); }
    UserStoryModeModel& Story() { return Saved<UserStoryModeModel>(); }

    /// Plays the last answer of level 1 from two already given, and gives the coins held before the level paid.
    int FinishTheLevelToItsReward() {
        // A level that still waits for its roll cannot be started, so the flag is cleared. With
        // "Cow" and "Pig" given, "Sheep" below is the third answer of three and completes the
        // level. The method returns with the reward dialog still open.
        Story().ShouldRollForNewTopic = false;
        Story().CurrentLevelAnswers = {"Cow", "Pig"};
        Story().Save();
        ReopenMenu();
        OpenStory();
        const int coins = Coins();
        Tap("start");
        WaitFor("the round", [this] { return GetDriver().CanType(); });
        Enter("Sheep");
        ExpectUi("Game.RewardDialog");
        return coins;
    }
};

TEST_F(StoryJourneyTest, ALevelLeftHalfWaySurvivesARestartAndPaysOnce) {
    // A pointer, because the counter is replaced after the restart.
    const CountedChallenges* challenges = &CountChallenges();
    OpenStory();
    Shot("story-roll-due");
    EXPECT_FALSE(CanTap("start"));
    RollAndStart();
    Enter("Cow");
    Enter("Pig");
    Enter("Pig");
    Enter("Spaceship");
    Wait(1s);
    // Four entries leave three rows: the repeated "Pig" adds none, while "Spaceship" is listed
    // although it counts for nothing. That is why the progress below stands at 2/3.
    EXPECT_THAT(TextsOf("answer"), testing::ElementsAre("Cow", "Pig", "Spaceship"));
    Shot("story-round");
    ExpectText("2/3");
    Tap("quit");
    ExpectMenu();
    EXPECT_EQ(Story().CurrentLevelAnswers.size(), 2U);
    // Neither the repeated nor the wrong answer reaches the challenges.
    EXPECT_EQ(challenges->answers, 2);

    Relaunch();
    ExpectMenu();
    // Bound before the level is resumed, so that answers submitted again on the way in would show
    // up in the count.
    challenges = &CountChallenges();
    EXPECT_EQ(Story().CurrentLevelAnswers.size(), 2U);
    OpenStory();
    ExpectText("Resume");
    Tap("start");
    WaitFor("the round", [this] { return GetDriver().CanType(); });
    ExpectText("2/3");
    const int coins = Coins();
    // Lower case and the plural are accepted, which makes this the third answer.
    Enter("chickens");
    ExpectUi("Game.StoryModeCompletedScreen");
    // The answers played again on the way in were counted on the first visit.
    EXPECT_EQ(challenges->answers, 1);
    Wait(3s);
    Shot("story-level-completed");
    Tap("claim");
    Tap("close");
    // Read once the level's screen is closed; the 20 points checked below are added after this
    // moment.
    const float experience = Me().userExperience.totalXp;
    // A story level always shows the experience award, so the level must earn something to show.
    ExpectUi("Game.RankProgressScreen");
    // The condition also acts: it taps "next" whenever that is possible, however many screens the
    // experience brings, until the menu is seen.
    WaitFor("the way back to the menu", [this] {
        if (CanTap("next")) {
            Tap("next");
        }
        return SeesUi("Game.SectionBUI");
    });
    ExpectMenu();
    EXPECT_FLOAT_EQ(Me().userExperience.totalXp, experience + 20);
    EXPECT_EQ(Coins(), coins + 25);
    EXPECT_EQ(Story().CurrentLevel(), 2);
    // The next level starts clean: it waits for its own roll and holds no answers from the level
    // before.
    EXPECT_TRUE(Story().ShouldRollForNewTopic);
    EXPECT_TRUE(Story().CurrentLevelAnswers.empty());
    Shot("story-level-2");
}

TEST_F(StoryJourneyTest, AMilestoneIsPaidOnceWhenThePageIsReachedBySwiping) {
    // The index counts from 0, so 3 means three levels done. That count earns the milestone of 100
    // coins, after which the page counts towards the next one as "3 / 5".
    Story().SetCurrentLevelIndex(3);
    Story().Save();
    const int coins = Coins();
    // The time trial's page is the story page's neighbour.
    Tap("tabTimeTrial");
    Wait(1s);
    Swipe(SwipeDirection::Right);
    ExpectUi("Game.RewardDialog");
    Tap("claim");
    WaitFor("the reward to be shown", [this] { return !SeesUi("Game.RewardDialog"); });
    EXPECT_EQ(Coins(), coins + 100);

    Swipe(SwipeDirection::Left);
    Wait(1s);
    Swipe(SwipeDirection::Right);
    // Gives a second dialog time to appear before its absence is checked.
    Wait(2s);
    EXPECT_FALSE(SeesUi("Game.RewardDialog"));
    EXPECT_EQ(Coins(), coins + 100);
    ExpectText("3 / 5");
}

TEST_F(StoryJourneyTest, ARerollOfALevelInProgressAsksFirstAndPaysOnce) {
    Story().ShouldRollForNewTopic = false;
    Story().CurrentLevelAnswers = {"Cow"};
    Story().Save();
    ReopenMenu();
    OpenStory();
    ExpectText("Resume");
    const int coins = Coins();

    Tap("reroll");
    ExpectText("Reroll the categories?");
    Tap("Cancel");
    Wait(1s);
    // Cancelling costs nothing and keeps the answer already given.
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(Story().CurrentLevelAnswers.size(), 1U);

    Tap("reroll");
    Tap("Proceed");
    Wait(0.5s);
    // While the reel turns both buttons are blocked, so a second reroll cannot be paid for and the
    // level cannot start on a topic not yet settled.
    EXPECT_FALSE(CanTap("reroll"));
    EXPECT_FALSE(CanTap("start"));
    WaitFor("the reel to stop", [this] { return CanTap("start"); });
    EXPECT_EQ(Coins(), coins - 50);
    // The old answers belong to the topic that was swapped out. Without them the button goes back
    // from "Resume" to "Play".
    EXPECT_TRUE(Story().CurrentLevelAnswers.empty());
    EXPECT_EQ(Story().Analytics.NumOfRerolls, 1);
    ExpectText("Play");
    ExpectNoText("Resume");
    Shot("story-rerolled");
}

TEST_F(StoryJourneyTest, AGameKilledWhileTheLevelsRewardShowsHasPaidItOnce) {
    const int coins = FinishTheLevelToItsReward();

    // Nothing has been claimed when the game restarts. The 25 coins and level 2 found afterwards
    // must therefore have been saved by the time the dialog showed, and opening the story page
    // must not add to them.
    Relaunch();
    ExpectMenu();
    EXPECT_EQ(Coins(), coins + 25);
    EXPECT_EQ(Story().CurrentLevel(), 2);
    OpenStory();
    ExpectText("Level 2");
    EXPECT_FALSE(CanTap("start"));
    EXPECT_EQ(Coins(), coins + 25);
}

TEST_F(StoryJourneyTest, TappingTwiceAndGoingBackFromTheLevelsRewardPaysItOnce) {
    const int coins = FinishTheLevelToItsReward();
    Wait(1s);
    Tap("claim");
    // The button may already be gone after the first tap. If it is still there, the second tap
    // must not pay again.
    if (CanTap("claim")) {
        Tap("claim");
    }
    // Back through the reward and the level's screen, and on past what the experience brings.
    WaitFor("the way back to the menu", [this] {
        if (SeesUi("Game.RewardDialog") || SeesUi("Game.StoryModeCompletedScreen")) {
            PressBack();
        } else if (CanTap("next")) {
            Tap("next");
        }
        Wait(0.5s);
        // The profile button alone is not taken as proof: the wait goes on until neither of the
        // story's two screens is left.
        return CanTap("openProfile") && !SeesUi("Game.RewardDialog") && !SeesUi("Game.StoryModeCompletedScreen");
    });
    ExpectMenu();
    EXPECT_EQ(Coins(), coins + 25);
    EXPECT_EQ(Story().CurrentLevel(), 2);
    OpenStory();
    EXPECT_FALSE(CanTap("start"));
    EXPECT_EQ(Coins(), coins + 25);
}

TEST_F(StoryJourneyTest, ALevelOffersTheExtraAnswerAloneEvenAsThePowerUpsChange) {
    // A player who has reached the story is past the tutorial.
    Saved<FTUEData>().totalRound = 10;
    Saved<FTUEData>().Save();
    OpenStory();
    RollAndStart();
    Wait(3s);
    EXPECT_TRUE(CanTap("extraAnswer"));
    EXPECT_THAT(TextsOf("extraTime"), testing::IsEmpty());
    // Each change of the power-ups' items refreshes both buttons.
    Service<IInventory>().Add("extra_time", 1);
    Enter("Cow");
    Wait(1s);
    // Holding an extra time item must not bring its button into a story level, nor push out the
    // extra answer.
    EXPECT_TRUE(CanTap("extraAnswer"));
    EXPECT_THAT(TextsOf("extraTime"), testing::IsEmpty());
    Shot("story-power-ups");
}

class SmallPhoneStoryTest : public StoryJourneyTest {
protected:
    // Set in the constructor because GoogleTest calls SetUp() afterwards, and that already starts
    // the game.
    SmallPhoneStoryTest() { options.size = WindowSize{320, 568}; }
};

TEST_F(SmallPhoneStoryTest, TheMilestoneCardShowsWholeAbovePlay) {
    Story().ShouldRollForNewTopic = false;
    Story().Save();
    ReopenMenu();
    OpenStory();
    Wait(1s);
    Shot("story-small-phone");
    const Node& page = FindObjectOfType<StoryModeScreen>()->GetNode();
    ASSERT_TRUE(page.Require("milestoneReward").IsActiveInHierarchy())
        << "the tallest card: a milestone with its reward";
    // World positions are centres, with y upwards.
    const auto lowerEdge = [](const Node& node) { return node.WorldPosition().y - node.Size().y / 2; };
    const auto upperEdge = [](const Node& node) { return node.WorldPosition().y + node.Size().y / 2; };
    // The lower edge may touch the button's upper edge but not go below it, so no part of the card
    // is covered by the button.
    EXPECT_GE(lowerEdge(page.Require("milestoneProgressBar")), upperEdge(page.Require("start")));
    EXPECT_GE(lowerEdge(page.Require("milestoneReward")), upperEdge(page.Require("start")));
}

} // namespace
} // namespace plinkary

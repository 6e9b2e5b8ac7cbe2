#include "core/inventory/IInventory.h"
#include "core/player/UserProfile.h"
#include "menus/sections/SectionBUI.h"
#include "progression/story/UserStoryModeModel.h"
#include "support/game/OnlineGameTest.h"
#include "ui/manager/UIManager.h"

namespace plinkary {

class SectionHolder;

namespace {

/// A guest who has reached the story's rank, on the story page of the menu. Level 1 asks for 3 farm animals.
class StoryJourneyTest : public OnlineGameTest {
protected:
    void SetUp() override {
        StartAsGuest();
        Me().userExperience.currentRank = 5;
        Me().userExperience.CheckRankAndExperience();
        Me().IsUnlockPageStoryMode = true;
        Saved<UserProfile>().Save();
        ReopenMenu();
        patience = 40s;
    }

    void ReopenMenu() {
        Service<UIManager>().Hide<SectionHolder>();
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
        WaitFor("the reel to stop", [this] { return CanTap("start"); });
        Tap("start");
        WaitFor("the round", [this] { return GetDriver().CanType(); });
    }

    int Coins() { return Service<IInventory>().GetItemQuantity("currency"); }
    UserStoryModeModel& Story() { return Saved<UserStoryModeModel>(); }
};

TEST_F(StoryJourneyTest, ALevelLeftHalfWaySurvivesARestartAndPaysOnce) {
    OpenStory();
    Shot("story-roll-due");
    EXPECT_FALSE(CanTap("start"));
    RollAndStart();
    Enter("Cow");
    Enter("Pig");
    Enter("Pig");
    Wait(1s);
    Shot("story-round");
    ExpectText("2/3");
    Tap("quit");
    ExpectMenu();
    EXPECT_EQ(Story().CurrentLevelAnswers.size(), 2U);

    Relaunch();
    ExpectMenu();
    EXPECT_EQ(Story().CurrentLevelAnswers.size(), 2U);
    OpenStory();
    ExpectText("Resume");
    Tap("start");
    WaitFor("the round", [this] { return GetDriver().CanType(); });
    ExpectText("2/3");
    const int coins = Coins();
    Enter("chickens");
    ExpectUi("Game.StoryModeCompletedScreen");
    Wait(3s);
    Shot("story-level-completed");
    Tap("claim");
    Tap("close");
    WaitFor("the way back to the menu", [this] { return SeesUi("Game.SectionBUI") || CanTap("next"); });
    if (CanTap("next")) {
        Tap("next");
    }
    ExpectMenu();
    EXPECT_EQ(Coins(), coins + 25);
    EXPECT_EQ(Story().CurrentLevel(), 2);
    EXPECT_TRUE(Story().ShouldRollForNewTopic);
    EXPECT_TRUE(Story().CurrentLevelAnswers.empty());
    Shot("story-level-2");
}

} // namespace
} // namespace plinkary

#include "core/inventory/IInventory.h"
#include "core/saves/GameData.h"
#include "progression/challenges/ChallengeEventSystem.h"
#include "support/game/GameTest.h"

namespace plinkary {
namespace {

/// The shipped weekly cycle as a player meets it: its first event runs from the first day, objectives at 30, 60, 90.
class ChallengeEventScreenTest : public GameTest {
protected:
    ChallengeEventScreenTest() { hasTakenDailyBonus = false; }

    int Coins() { return Service<IInventory>().GetItemQuantity("currency"); }

    void SetProgress(int points) {
        const auto event = Service<ChallengeEventSystem>().GetAvailableEventConfigs().at(0);
        const auto user = Service<GameData>().GetProfileData<ChallengeEventUserData>();
        user->Get(event.id).Progress = points;
        user->Save();
    }

    void PastTheDailyBonus() {
        ExpectUi("Game.DailyLoginBonus");
        Tap("close");
        ExpectUi("Game.RewardDialog");
        Tap("claim");
        ExpectNoUi("Game.RewardDialog");
    }

    void OpenOpponentSelection() {
        Tap("newGame");
        ExpectUi("Game.OpponentSelectionScreen");
        Wait(2s);
    }

    /// A new guest with 35 points opens the opponent selection, which pays the first objective. Gives the coins before.
    int OpenWithTheFirstObjectiveReached() {
        StartAsGuest();
        PastTheDailyBonus();
        SetProgress(35);
        const int coins = Coins();
        OpenOpponentSelection();
        ExpectUi("Game.RewardDialog");
        return coins;
    }
};

TEST_F(ChallengeEventScreenTest, AReachedObjectiveIsPaidOnceWhenTheOpponentSelectionOpens) {
    const int coins = OpenWithTheFirstObjectiveReached();
    EXPECT_EQ(Coins(), coins + 100);

    // Killed while the reward shows: nothing more is paid on the way back.
    Relaunch(TimeSpan::FromHours(1));
    ExpectMenu();
    OpenOpponentSelection();
    Wait(2s);
    EXPECT_FALSE(SeesUi("Game.RewardDialog"));
    EXPECT_EQ(Coins(), coins + 100);
    EXPECT_EQ(TextOf("progressText"), "35/180");
    Shot("challenge-event-cell");

    Tap("challengeEvent");
    ExpectUi("Game.ChallengeEventInfoPopup");
    ExpectText("Right answers");
    Shot("challenge-event-info");
    Tap("close");
    ExpectNoUi("Game.ChallengeEventInfoPopup");

    // Going back and opening it again pays the next objective, reached at 30 + 60 points.
    SetProgress(90);
    Tap("back");
    ExpectNoUi("Game.OpponentSelectionScreen");
    OpenOpponentSelection();
    ExpectUi("Game.RewardDialog");
    Tap("claim");
    ExpectNoUi("Game.RewardDialog");
    EXPECT_TRUE(Service<IInventory>().HasItem("AvatarImage_Brain"));
}

TEST_F(ChallengeEventScreenTest, TappingTwiceOrGoingBackFromAnObjectivesRewardPaysItOnce) {
    const int coins = OpenWithTheFirstObjectiveReached();
    Wait(1s);
    Tap("claim");
    if (CanTap("claim")) {
        Tap("claim");
    }
    ExpectNoUi("Game.RewardDialog");
    SetProgress(90);
    Wait(1s);
    PressBack();
    ExpectNoUi("Game.OpponentSelectionScreen");
    OpenOpponentSelection();
    ExpectUi("Game.RewardDialog");
    // The back key waits for the dialog's entrance.
    Wait(2.5s);
    PressBack();
    ExpectNoUi("Game.RewardDialog");
    Wait(1s);
    PressBack();
    ExpectNoUi("Game.OpponentSelectionScreen");

    OpenOpponentSelection();
    Wait(2s);
    EXPECT_FALSE(SeesUi("Game.RewardDialog"));
    EXPECT_EQ(Coins(), coins + 100);
    EXPECT_EQ(Service<IInventory>().GetItemQuantity("AvatarImage_Brain"), 1);
}

TEST_F(ChallengeEventScreenTest, TheNextEventIsAnnouncedDaysBeforeItStarts) {
    StartAsGuest();
    PastTheDailyBonus();
    Relaunch(TimeSpan::FromDays(10));
    ExpectMenu();
    PastTheDailyBonus();
    OpenOpponentSelection();
    ExpectText("Starts in 4 days");
    ExpectText("Rare answer challenge");
    EXPECT_FALSE(CanTap("challengeEvent"));
    Shot("challenge-event-announced");
}

} // namespace
} // namespace plinkary

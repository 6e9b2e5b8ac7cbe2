#include "content/localization/LocalizationSystem.h"
#include "core/inventory/IInventory.h"
#include "engine/storage/FailedWrites.h"
#include "progression/dailybonus/DailyLoginBonusSystem.h"
#include "support/FullDisk.h"
#include "support/game/GameTest.h"

namespace plinkary {
namespace {

/// The bonus as a player meets it, a launch a day. The first launch is at noon.
class DailyLoginBonusScreenTest : public GameTest {
protected:
    DailyLoginBonusScreenTest() { hasTakenDailyBonus = false; }

    int Coins() { return Service<IInventory>().GetItemQuantity("currency"); }

    /// Starts again that much later, and waits for the bonus to show.
    void ComeBackAfter(TimeSpan timeAway) {
        Relaunch(timeAway);
        ExpectMenu();
        ExpectBonus();
    }

    void ExpectBonus() {
        ExpectUi("Game.DailyLoginBonus");
        WaitFor("the bar to reach today", [this] { return CanTap("close"); });
    }

    void ExpectNoBonusAfter(TimeSpan timeAway) {
        Relaunch(timeAway);
        ExpectMenu();
        Wait(3s);
        EXPECT_FALSE(SeesUi("Game.DailyLoginBonus"));
    }

    void ClaimRewardDialog() {
        ExpectUi("Game.RewardDialog");
        Tap("claim");
        ExpectNoUi("Game.RewardDialog");
    }
};

TEST_F(DailyLoginBonusScreenTest, TodaysCaptionAndClaimFitInEveryLanguage) {
    StartAsGuest();
    ExpectBonus();
    auto& localization = Service<LocalizationSystem>();
    for (const SystemLanguage language : LocalizationSystem::GetSupportLanguages()) {
        localization.currentLanguage = language;
        localization.RefreshLabels();
        RunFrames(2);
        ExpectNothingCut();
    }
}

TEST_F(DailyLoginBonusScreenTest, ADayTheDiskRefusesIsNotShownAsPaidAndIsPaidOnceWhenThereIsRoom) {
    StartAsGuest();
    ExpectBonus();
    const int start = Coins();
    {
        const auto fault = FullDiskWithoutJournal();
        Tap("claimedButton");
        ExpectFullPhoneNotice();
        EXPECT_FALSE(SeesUi("Game.RewardDialog"));
        Wait(1s);
        EXPECT_TRUE(CanTap("claimedButton")) << "the day is still to be claimed";
        EXPECT_EQ(Coins(), start);
    }
    FailedWrites::Get().Retry();
    Tap("claimedButton");
    ClaimRewardDialog();
    EXPECT_EQ(Coins(), start + 20);
    ExpectNoBonusAfter(TimeSpan::FromHours(3));
    EXPECT_EQ(Coins(), start + 20);
}

TEST_F(DailyLoginBonusScreenTest, PaysOnConsecutiveDaysOnceEachAndStartsOverAfterAMissedDay) {
    StartAsGuest();
    ExpectBonus();
    EXPECT_EQ(TextOf("milestoneDayCount"), "1");
    const int start = Coins();
    Shot("daily-bonus-day1");

    // Day 1, claimed in the grid. A second tap finds the claim gone, and the game is killed during the reward.
    Tap("claimedButton");
    EXPECT_FALSE(CanTap("claimedButton"));
    ExpectUi("Game.RewardDialog");
    EXPECT_EQ(Coins(), start + 20);
    ExpectNoBonusAfter(TimeSpan::FromHours(3));
    EXPECT_EQ(Coins(), start + 20);

    // Day 2, closed without claiming: it is paid afterwards all the same.
    ComeBackAfter(TimeSpan::FromHours(20));
    EXPECT_EQ(TextOf("milestoneDayCount"), "2");
    Tap("close");
    ClaimRewardDialog();
    EXPECT_EQ(Coins(), start + 20 + 30);

    // Day 3 brings a milestone as well: its mark lights once the bar has arrived, and each reward has its dialog.
    ComeBackAfter(TimeSpan::FromDays(1));
    EXPECT_EQ(TextOf("milestoneDayCount"), "3");
    const int extraTime = Service<IInventory>().GetItemQuantity("extra_time");
    const int revives = Service<IInventory>().GetItemQuantity("revive");
    Shot("daily-bonus-day3");
    Tap("MilestoneMarkItemInLoginBonus#0");
    ClaimRewardDialog();
    PressBack();
    ClaimRewardDialog();
    EXPECT_EQ(Service<IInventory>().GetItemQuantity("revive"), revives + 1);
    EXPECT_EQ(Service<IInventory>().GetItemQuantity("extra_time"), extraTime + 1);
    ExpectNoBonusAfter(TimeSpan::FromHours(1));

    // A missed day starts the cycle again.
    ComeBackAfter(TimeSpan::FromDays(2));
    EXPECT_EQ(TextOf("milestoneDayCount"), "1");
    Tap("claimedButton");
    ClaimRewardDialog();
    EXPECT_EQ(Coins(), start + 20 + 30 + 20);
}

TEST_F(DailyLoginBonusScreenTest, AClockSetBackPaysNoDayTwiceAndKeepsTheStreak) {
    StartAsGuest();
    ExpectBonus();
    Tap("claimedButton");
    ClaimRewardDialog();
    const int paid = Coins();

    // 10:00 on the day paid, then a start thirteen days earlier, then 16:00 on the day paid again.
    ExpectNoBonusAfter(-TimeSpan::FromDays(13));
    ExpectNoBonusAfter(TimeSpan::FromDays(13) + TimeSpan::FromHours(6));
    EXPECT_EQ(Coins(), paid);

    // The next day is still the second of the streak.
    ComeBackAfter(TimeSpan::FromHours(20));
    EXPECT_EQ(TextOf("milestoneDayCount"), "2");
}

} // namespace
} // namespace plinkary

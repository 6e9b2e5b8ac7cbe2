/*
 * Opens the reward dialog, steps through it with taps, back-key presses and timed waits, and
 * compares the shown text with the inventory. Rewards enter the inventory before the dialog opens,
 * so it only presents them; the extra for a finished ad is what it adds itself. The hide callback
 * raises the flag that the closing checks wait on.
 */
#include "ui/rewards/RewardDialog.h"

#include "core/inventory/ItemTables.h"
#include "engine/storage/FailedWrites.h"
#include "support/FullDisk.h"
#include "support/game/FakeAds.h"
#include "support/game/LoggedInTest.h"
#include "ui/avatars/AvatarFrames.h"

namespace plinkary {
namespace {

class RewardDialogs : public LoggedInTest {
protected:
    // Credits the inventory before describing the reward, so a balance read after this call shows
    // only what the dialog adds.
    RewardUiData Grant(const std::string& id, int quantity) {
        Items().Add(id, quantity);
        return {.rewardIcon = Table<VirtualGoods>().Get(id)->image, .currencyId = id, .receives = quantity};
    }

    void Show(const Param& param) {
        Container::Global().Bind<IAds>(ads);
        // Tests that open several dialogs in a loop would otherwise pass ExpectClosed on the flag
        // left by the previous one.
        closed = false;
        Ui().Show<RewardDialog>(param)->AddEventOnHide({&owner, [this](const Param&) { closed = true; }});
    }

    void ExpectClosed() {
        WaitFor("the dialog to close", [this] { return closed; });
    }

    const std::shared_ptr<FakeAds> ads = std::make_shared<FakeAds>();
    bool closed = false;
};

TEST_F(RewardDialogs, PresentsEachRewardInTurnAndGrantsNothing) {
    const int before = Items().GetItemQuantity(ItemId::Coins);
    RewardUiData coins = Grant(ItemId::Coins, 250);
    coins.body = "Come back in {0}";
    coins.showNextRewardTimeLeft = true;
    coins.timeLeft = TimeSpan::FromHours(25);
    // The star of quantity zero is skipped, so a single Next leads from the coins to the last
    // reward.
    Show(std::vector{coins, Grant(ItemId::Star, 0), Grant(ItemId::Revive, 1)});

    // Whole days drop out of the countdown: 25 hours less a second is one day and 00:59:59.
    ExpectText("Come back in 00:59:59");
    Wait(0.8s);
    Shot("reward-coins");
    EXPECT_EQ(TextOf("currencyAmount"), std::to_string(before));
    Wait(1.2s);
    Shot("reward-flying");
    Wait(2s);
    EXPECT_EQ(TextOf("currencyAmount"), std::to_string(before + 250));

    Tap("Next");
    Wait(2s);
    Shot("reward-item");
    ExpectNoText("Come back");
    Tap("Claim");
    ExpectClosed();
    EXPECT_EQ(Items().GetItemQuantity(ItemId::Coins), before + 250);
}

TEST_F(RewardDialogs, TwoRewardsOfOneCurrencyCountUpWithoutGoingBack) {
    const int before = Items().GetItemQuantity(ItemId::Coins);
    Show(std::vector{Grant(ItemId::Coins, 10), Grant(ItemId::Coins, 30)});

    Wait(0.8s);
    EXPECT_EQ(TextOf("currencyAmount"), std::to_string(before));
    Wait(3.2s);
    // Both grants are in the inventory from the start. With 100 coins before them it holds 140,
    // yet the counter must read 100, then 110, then 140.
    EXPECT_EQ(TextOf("currencyAmount"), std::to_string(before + 10));
    Tap("Next");
    Wait(1s);
    EXPECT_EQ(TextOf("currencyAmount"), std::to_string(before + 10));
    Wait(3s);
    EXPECT_EQ(TextOf("currencyAmount"), std::to_string(before + 40));
}

TEST_F(RewardDialogs, ClosesByItselfWithNothingToShow) {
    for (const Param& param : {Param(), Param("coins"), Param(Grant(ItemId::Coins, 0))}) {
        Show(param);
        ExpectClosed();
    }
}

// Its entrance holds back the main button and the back key with it; from then on the key does what the button does,
// also while a title still keeps the button out of sight.
TEST_F(RewardDialogs, TheBackKeyClaimsAsTheMainButtonDoesOnceTheEntranceIsOver) {
    for (const std::string title : {"", "BONUS"}) {
        SCOPED_TRACE(title);
        Show(RewardDialog::Parameter{title, {Grant(ItemId::Coins, 5), Grant(ItemId::Star, 1)}});
        Wait(1.5s);
        PressBack();
        Wait(0.4s);
        // The press at 1.5 seconds was ignored, so the first reward is still up; the one at 2.1
        // seconds must work.
        EXPECT_EQ(TextOf("claim"), "Next");
        Wait(0.2s);
        PressBack();
        WaitFor("the last reward", [this] { return TextOf("claim") == "Claim"; });
        PressBack();
        ExpectClosed();
    }
}

TEST_F(RewardDialogs, OnlyAFinishedAdMultipliesTheReward) {
    for (const bool finishes : {false, true}) {
        ads->finishes = finishes;
        RewardUiData coins = Grant(ItemId::Coins, 50);
        coins.watchAdBonusRatio = 3;
        const int before = Items().GetItemQuantity(ItemId::Coins);
        Show(RewardDialog::Parameter{"BONUS", {coins}});
        Wait(1.7s);
        Shot("reward-title");
        Wait(3s);
        Shot("reward-ad");

        Tap("Claim ×3");
        if (!finishes) {
            Tap("claim");
        }
        ExpectClosed();
        // The balance was read with the 50 already in it, so tripling adds 3 × 50 − 50 = 100. An
        // unfinished ad adds nothing and leaves the dialog open for the plain claim.
        EXPECT_EQ(Items().GetItemQuantity(ItemId::Coins), before + (finishes ? 100 : 0));
    }
}

TEST_F(RewardDialogs, AnExtraTheDiskRefusesIsNotShownAndIsPaidOnceAfterARestart) {
    ads->finishes = true;
    RewardUiData coins = Grant(ItemId::Coins, 50);
    coins.watchAdBonusRatio = 3;
    // The 50 must be stored before the disk fills up, because this balance is compared again after
    // relaunching.
    Items().Save();
    const int before = Items().GetItemQuantity(ItemId::Coins);
    {
        const auto fault = FullDiskWithoutJournal(heldGrantsFile);
        Show(RewardDialog::Parameter{"BONUS", {coins}});
        Wait(4.7s);
        Tap("Claim ×3");
        ExpectFullPhoneNotice();
        EXPECT_FALSE(Sees("100"));
        EXPECT_EQ(Items().GetItemQuantity(ItemId::Coins), before);
        // Killed, and started again while the disk is still full.
        Relaunch();
        Boot();
        EXPECT_EQ(Items().GetItemQuantity(ItemId::Coins), before);
    }
    // The fault ended with the block above, so the retry can write. The next boot pays the 100,
    // and the one after it must not pay again.
    FailedWrites::Get().Retry();
    Relaunch();
    Boot();
    EXPECT_EQ(Items().GetItemQuantity(ItemId::Coins), before + 100);
    Relaunch();
    Boot();
    EXPECT_EQ(Items().GetItemQuantity(ItemId::Coins), before + 100);
}

TEST_F(RewardDialogs, EveryRepeatedFrameEvolvesAndOnlyTheEquippedOnesStepIsKept) {
    Items().Add("AvatarFrame_Sky", 2);
    Items().Add("AvatarFrame_Queen", 1);
    ASSERT_TRUE(Table<AvatarFrames>().SetCurrent(Table<AvatarFrames>().GetFrame("AvatarFrame_Sky")));
    // Sky goes from two copies to three and Queen from one to two, so both evolve, but the step
    // kept at the end is Sky's 3.
    Show(std::vector{Grant("AvatarFrame_Sky", 1), Grant("AvatarFrame_Queen", 1)});
    Wait(2.5s);
    PressBack();
    Wait(2s);
    Tap("Claim");

    ExpectUi("Game.FrameEvolutionScreen");
    Wait(2.4s);
    Shot("evolving");
    Wait(1s);
    Shot("evolved");
    Tap("next");
    Wait(1.5s);
    ASSERT_TRUE(SeesUi("Game.FrameEvolutionScreen"));
    PressBack();
    ExpectClosed();
    EXPECT_EQ(Me().AvatarFrameId, "AvatarFrame_Sky");
    EXPECT_EQ(Me().AvatarFrameEvolutionStep, 3);
}

} // namespace
} // namespace plinkary

/*
 * Takes the menu's ad tab through a watched and a skipped rewarded ad, each from a fresh guest
 * start. SetUp holds the tests back until a rewarded ad is loaded, then Place finds the tab after
 * the menu has had time to settle. Payouts are judged by the difference from the balance read
 * before the tap, so the starting amount doesn't matter.
 */
#include "menus/tabs/UITabAdsButton.h"
#include "core/inventory/IInventory.h"
#include "core/player/UserBonus.h"
#include "core/time/TimeSystem.h"
#include "menus/sections/SectionBUI.h"
#include "monetisation/ads/library/JAQ.h"
#include "support/game/OnlineGameTest.h"

namespace plinkary {
namespace {

/// The ad tab beside the menu's tabs, for a new player whose free coins rest 15 minutes.
class UITabAdsButtonTest : public OnlineGameTest {
protected:
    void SetUp() override {
        StartAsGuest();
        WaitFor("a rewarded ad", [] { return JAQ::Get().IsRewardedReady(); });
    }

    /// The one beside the menu's tabs.
    UITabAdsButton& Place() {
        Wait(1.5s);
        UITabAdsButton* const tab =
            FindObjectOfType<SectionBUI>()->GetNode().Require("adsTab").GetComponent<UITabAdsButton>();
        if (!tab) {
            throw std::logic_error("The menu has no ad tab");
        }
        return *tab;
    }

    int Coins() { return Service<IInventory>().GetItemQuantity("currency"); }
};

TEST_F(UITabAdsButtonTest, AWatchedAdPaysAndTheTabCountsDownToTheNextOne) {
    UITabAdsButton& tab = Place();
    EXPECT_EQ(TextOf("adsTabReward"), "+40");
    Shot("ads-tab");
    const int before = Coins();
    Tap("adsTab");
    WatchTheAd();
    Tap("claim");
    Wait(2s);
    EXPECT_EQ(Coins(), before + 40);
    // The 15-minute rest began some seconds earlier, so it now reads 00:14 plus seconds. Comparing
    // the first five characters leaves the exact second out of it.
    EXPECT_EQ(TextOf("remainTime").substr(0, 5), "00:14");
    EXPECT_FALSE(tab.GetNode().Get<bool>("interactable"));
}

TEST_F(UITabAdsButtonTest, ASkippedAdPaysNothingAndKeepsTheTabOpen) {
    UITabAdsButton& tab = Place();
    const int before = Coins();
    Tap("adsTab");
    Tap("Watch");
    Tap("skipAd");
    Wait(2s);
    EXPECT_EQ(Coins(), before);
    EXPECT_TRUE(tab.GetNode().Get<bool>("available"));
    // The collection time must still be at its default: had the skip written it, the rest would
    // begin without a payout.
    EXPECT_EQ(Saved<UserBonus>().freeCoins.lastCollect, DateTime());
}

} // namespace
} // namespace plinkary

/*
 * Plays the one-time offer through the menu and its dialogs: a gift taken or closed, a paid bundle
 * declined, bought or cut off, and either of them on a full disk. StartDueOn makes the offer due
 * on a chosen play day, 0 for the gift and 2 for the paid bundle. The tests then compare
 * quantities before the tap, after it and mostly after a relaunch, since a grant must survive a
 * restart without being repeated. For the paid bundle, the claim record and the store's
 * unconfirmed purchases have to agree with those quantities.
 */
#include "analytics/RecordingAnalytic.h"
#include "analytics/tracking/AnalyticRecords.h"
#include "content/localization/LocalizationSystem.h"
#include "core/inventory/IInventory.h"
#include "core/player/DayCountData.h"
#include "core/saves/GameData.h"
#include "engine/storage/FailedWrites.h"
#include "monetisation/store/purchases/PurchaseManager.h"
#include "platform/device/DeviceServices.h"
#include "platform/purchasing/StandInPurchasingService.h"
#include "progression/offers/OneTimeOfferDialog.h"
#include "progression/offers/OneTimeOfferSystem.h"
#include "support/FullDisk.h"
#include "support/TestLog.h"
#include "support/game/GameTest.h"

namespace plinkary {
namespace {

/// The offer as a player meets it in the menu, once it is due.
class OneTimeOfferScreenTest : public GameTest {
protected:
    // Leaves the offers open for the guest about to be started, so it has to be set before
    // StartAsGuest.
    OneTimeOfferScreenTest() { hasTakenOffers = false; }

    template <class T>
    T& Record() {
        // The tests fetch the record anew at each use, also after a relaunch, and do not hold on
        // to the reference.
        return *Service<GameData>().GetProfileData<T>();
    }
    int Quantity(const std::string& id) { return Service<IInventory>().GetItemQuantity(id); }

    /// A guest who has played a round and entered the menu often enough, on that play day.
    void StartDueOn(int daysPlayed, SystemLanguage language = SystemLanguage::English) {
        StartAsGuest();
        Service<LocalizationSystem>().currentLanguage = language;
        WaitFor("the store connection", [this] { return Service<PurchaseManager>().IsInitialized(); });
        // These records make the offer due, so they are written last: the language and the store
        // connection must be in place by the time the dialog opens.
        Record<FTUE_AnalyticData>().roundCompleted = 1;
        Record<OneTimeOfferUserData>().firstLaunchTriggeredCount = 3;
        Record<DayCountData>().dayPlayed = daysPlayed;
        ExpectUi("Game.OneTimeOfferDialog");
        WaitFor("the offer to settle", [this] { return CanTap("buy"); });
    }
    void ExpectNoOfferAfterRelaunch() {
        // Three days away, and not an immediate restart, so that an offer which was only put off
        // for some hours would have time to return and fail the check.
        Relaunch(TimeSpan::FromDays(3));
        ExpectMenu();
        Wait(3s);
        EXPECT_FALSE(SeesUi("Game.OneTimeOfferDialog"));
    }
    static StandInPurchasingService& Store() {
        return dynamic_cast<StandInPurchasingService&>(*DeviceServices::Get().purchasing);
    }
};

TEST_F(OneTimeOfferScreenTest, TheGiftIsPaidOnceWhenTaken) {
    StartDueOn(0);
    const int coins = Quantity("currency");
    const int extraTime = Quantity("extra_time");
    ExpectText("Free");
    ExpectText("x100");
    Shot("one-time-offer-free");

    Tap("buy");
    ExpectUi("Game.RewardDialog");
    ExpectNoUi("Game.OneTimeOfferDialog");
    // The items are in the inventory while the reward dialog is still open. The dialog only
    // presents them, so killing the game here loses nothing.
    EXPECT_EQ(Quantity("currency"), coins + 100);
    EXPECT_EQ(Quantity("extra_time"), extraTime + 2);
    ExpectNoOfferAfterRelaunch();
    EXPECT_EQ(Quantity("currency"), coins + 100) << "killed during the reward dialog, and still paid once";
}

TEST_F(OneTimeOfferScreenTest, AGiftTheDiskRefusesStaysOnOfferAndIsPaidOnceWhenThereIsRoom) {
    StartDueOn(0);
    const int coins = Quantity("currency");
    {
        // The disk refuses writes only while this object lives, so the end of the block is what
        // makes room again.
        const auto fault = FullDiskWithoutJournal();
        Tap("buy");
        ExpectFullPhoneNotice();
        EXPECT_FALSE(SeesUi("Game.RewardDialog"));
        EXPECT_TRUE(SeesUi("Game.OneTimeOfferDialog"));
        // The balance in memory must not rise either, or the player would see coins that are gone
        // after a restart.
        EXPECT_EQ(Quantity("currency"), coins);
    }
    // Writes refused earlier are tried again first, now that there is room. The second tap then
    // pays the gift, once.
    FailedWrites::Get().Retry();
    Tap("buy");
    ExpectUi("Game.RewardDialog");
    EXPECT_EQ(Quantity("currency"), coins + 100);
    ExpectNoOfferAfterRelaunch();
    EXPECT_EQ(Quantity("currency"), coins + 100);
}

TEST_F(OneTimeOfferScreenTest, AnOfferPaidOnAFullDiskIsNotShownAsPaidAndIsGrantedOnceAtTheNextStart) {
    StartDueOn(2);
    const int coins = Quantity("currency");
    {
        const auto fault = FullDiskWithoutJournal();
        Tap("buy");
        WaitFor("the payment sheet", [] { return Store().IsSheetOpen(); });
        Tap("payPurchase");
        ExpectFullPhoneNotice();
        EXPECT_FALSE(SeesUi("Game.RewardDialog"));
        EXPECT_EQ(Quantity("currency"), coins);
        // The money is taken, yet nothing is granted or marked as claimed, and the purchase stays
        // unconfirmed. That open purchase is what lets the next start grant the bundle.
        EXPECT_FALSE(Record<OneTimeOfferUserData>().IsClaimed("starter_pack"));
        EXPECT_EQ(Store().Account().unconfirmed.size(), 1U);
    }
    FailedWrites::Get().Retry();
    Relaunch();
    ExpectUi("Game.RewardDialog");
    EXPECT_EQ(Quantity("currency"), coins + 500);
    // The purchase is confirmed along with the grant. Were it still open, a later start could
    // grant it again.
    EXPECT_TRUE(Store().Account().unconfirmed.empty());
    ExpectNoOfferAfterRelaunch();
    EXPECT_EQ(Quantity("currency"), coins + 500);
}

TEST_F(OneTimeOfferScreenTest, TheItemsAreNamedInTheLanguageThePlayerChoseOverTheDevicesOwn) {
    StartDueOn(0, SystemLanguage::French);
    ExpectText("Un cadeau pour toi");
    // An item's name is checked besides the dialog's title, as both have to follow the chosen
    // language.
    ExpectText("Pièce");
    Shot("one-time-offer-french");
    ExpectNothingCut();
}

TEST_F(OneTimeOfferScreenTest, AGiftClosedIsStillGivenAndNeverComesBack) {
    StartDueOn(0);
    const int coins = Quantity("currency");
    PressBack();
    ExpectNoUi("Game.OneTimeOfferDialog");
    EXPECT_FALSE(SeesUi("Game.RewardDialog"));
    // Closing pays the gift without a reward dialog, so the quantity is the only sign of it here.
    EXPECT_EQ(Quantity("currency"), coins + 100);
    ExpectNoOfferAfterRelaunch();
    EXPECT_EQ(Quantity("currency"), coins + 100);
}

TEST_F(OneTimeOfferScreenTest, APaidOfferBoughtThroughTheSheetGrantsItsBundleOnce) {
    StartDueOn(2);
    const int coins = Quantity("currency");
    const int stars = Quantity("star");
    ExpectText("75% off");
    Shot("one-time-offer-paid");

    // Declined: the offer stays, and can be bought again.
    Tap("buy");
    WaitFor("the payment sheet", [] { return Store().IsSheetOpen(); });
    Tap("declinePurchase");
    // The dialog needs a moment to take in the refusal, and the second attempt can start only when
    // its button works again.
    WaitFor("the buy button again", [this] { return CanTap("buy"); });
    EXPECT_EQ(Quantity("currency"), coins);

    // While the store has yet to answer, closing is ignored, so that the payment finds its offer.
    Tap("buy");
    WaitFor("the payment sheet", [] { return Store().IsSheetOpen(); });
    // Called on the dialog itself and not through PressBack, so the dialog has to refuse on its
    // own, whatever the payment sheet does with the back key.
    FindObjectOfType<OneTimeOfferDialog>()->OnBack();
    // Leaves a close that had begun by mistake the time to take effect before the check.
    RunFrames(2);
    EXPECT_TRUE(SeesUi("Game.OneTimeOfferDialog"));
    Tap("payPurchase");
    ExpectUi("Game.RewardDialog");
    ExpectNoUi("Game.OneTimeOfferDialog");
    EXPECT_EQ(Quantity("currency"), coins + 500);
    EXPECT_EQ(Quantity("star"), stars + 10);
    // Two sheets were opened and one was paid, so one purchase is reported; the declined one must
    // not count.
    EXPECT_EQ(std::ranges::count(SentToFile("firebase"), "InAppPurchase"), 1);
    EXPECT_FALSE(TestLog::Contains("Unable find store item")) << "the offer's product is not the store's";

    ExpectNoOfferAfterRelaunch();
    EXPECT_EQ(Quantity("currency"), coins + 500);
}

TEST_F(OneTimeOfferScreenTest, AnOfferPaidJustBeforeTheGameDiesIsGrantedAtTheNextStart) {
    StartDueOn(2);
    const int coins = Quantity("currency");
    Tap("buy");
    WaitFor("the payment sheet", [] { return Store().IsSheetOpen(); });
    Tap("payPurchase");
    // Right after the tap the payment exists but is not yet confirmed, and the game is stopped at
    // that point. Waiting any longer could let the grant finish and leave nothing for the next
    // start to do.
    ASSERT_EQ(Store().Account().unconfirmed.size(), 1U);
    Quit();

    Relaunch();
    ExpectUi("Game.RewardDialog");
    EXPECT_EQ(Quantity("currency"), coins + 500);
    EXPECT_TRUE(Store().Account().unconfirmed.empty());
    EXPECT_TRUE(Record<OneTimeOfferUserData>().IsClaimed("starter_pack"));
}

TEST_F(OneTimeOfferScreenTest, TheOfferWaitsForTheDailyBonusAndFollowsIt) {
    // Set before the start, so that the bonus is due as well. StartDueOn cannot be used here,
    // because it expects the offer straight away.
    hasTakenDailyBonus = false;
    StartAsGuest();
    Record<FTUE_AnalyticData>().roundCompleted = 1;
    Record<OneTimeOfferUserData>().firstLaunchTriggeredCount = 3;
    ExpectUi("Game.DailyLoginBonus");
    WaitFor("the bar to reach today", [this] { return CanTap("close"); });
    EXPECT_FALSE(SeesUi("Game.OneTimeOfferDialog"));

    Tap("close");
    ExpectUi("Game.RewardDialog");
    // The offer is already due, so these two seconds show that it is held back by the open reward
    // dialog. It follows as soon as that one is claimed.
    Wait(2s);
    EXPECT_FALSE(SeesUi("Game.OneTimeOfferDialog")) << "never over another dialog";
    Tap("claim");
    ExpectUi("Game.OneTimeOfferDialog");
}

} // namespace
} // namespace plinkary

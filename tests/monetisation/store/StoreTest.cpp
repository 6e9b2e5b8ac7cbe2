#include "monetisation/store/StoreGameTest.h"

#include "core/events/GameEvent.h"
#include "core/events/GameEventManager.h"
#include "core/exchange/IExchangeManager.h"
#include "core/player/DayCountData.h"
#include "core/saves/GameData.h"
#include "engine/device/Device.h"
#include "engine/storage/Folders.h"
#include "engine/window/Input.h"
#include "foundation/files/Files.h"
#include "foundation/json/Serializer.h"
#include "monetisation/ads/AdvertisementManager.h"
#include "monetisation/store/screen/StoreScreen.h"
#include "round/statistics/UserStatistic.h"
#include "support/TestLog.h"
#include "ui/manager/UIManager.h"
#include "ui/screens/INavigationListener.h"

namespace plinkary {
namespace {

class StoreTest : public StoreGameTest {
protected:
    // Looked up on every call, so that after a relaunch it reads the profile of the new run.
    Statistic& Statistics() { return *Service<GameData>().GetProfileData<UserStatistic>()->statistic; }

    /// Starts again and waits until the purchase left with the store has been granted, so that `coins` are held.
    void RelaunchUntilGranted(int coins) {
        // `coins` is the total held, not the amount granted. The wait needs the exact number, so a
        // double grant does not pass as success.
        Relaunch();
        ExpectMenu();
        WaitFor("the grant", [&] { return Coins() == coins; });
        EXPECT_TRUE(Store().Account().unconfirmed.empty());
    }

    /// Starts again and lets the store connect: `coins` are still held.
    void ExpectNothingGrantedAgain(int coins) {
        Relaunch();
        ExpectMenu();
        WaitForStore();
        // Leaves time after the connection for a repeated delivery to show up in the coins.
        Wait(2s);
        EXPECT_EQ(Coins(), coins) << "nothing is delivered again";
    }

    /// Keeps the exchange queue busy until `Release`, so that a grant asked for meanwhile completes later.
    struct ExchangeBlocker final : IExchangeInputHandler {
        // Compares addresses, so it claims only its own exchange and leaves the others to their
        // usual handlers.
        bool CanProcess(const ExchangeInfo& info) const override { return &info == blocker.get(); }
        void Process(const ExchangeInfo&, Callback<const ExchangeInputResult&> onResult,
                     const InventoryUpdateSource&) override {
            // Storing the callback without calling it keeps this exchange unfinished, and the ones
            // asked for later wait behind it.
            answer = std::move(onResult);
        }
        // Needs the answer that `Process` stored, so it may only follow `BlockExchanges`.
        void Release() { answer({.success = true}); }

        std::shared_ptr<ExchangeInfo> blocker = std::make_shared<ExchangeInfo>();
        Callback<const ExchangeInputResult&> answer;
    };
    std::shared_ptr<ExchangeBlocker> BlockExchanges() {
        auto blocker = std::make_shared<ExchangeBlocker>();
        // The handler has to be known before its exchange is queued, or nothing would claim it.
        // The caller keeps the returned pointer to release the queue.
        Service<IExchangeManager>().AddInputHandler(blocker);
        Service<IExchangeManager>().Process(blocker->blocker, {this, [](const ExchangeOutputData&) {}},
                                            {this, [](int, const std::string&) {}});
        return blocker;
    }
};

TEST_F(StoreTest, ACoinPackIsGrantedOnceAndThePurchaseIsConfirmed) {
    std::vector<std::string> screens;
    // Listens from before the store opens; the last name collected is then the screen that the
    // purchase led to.
    Service<GameEventManager>().Listen({this, [&](int, const Param& name) { screens.push_back(name.Text()); }},
                                       {GameEvent::UI::Screen_Changed});
    OpenStore();
    Wait(3s);
    Shot("store");
    ExpectNothingCut();
    // Amounts are checked as differences from this, so the guest's starting coins do not matter.
    const int before = Coins();
    Buy("Coins_1");
    ExpectText("No money moves");
    ExpectText("$0.99");
    Shot("sheet");
    Tap("payPurchase");
    WaitForDelivery();

    ExpectUi("Game.RewardDialog");
    EXPECT_EQ(screens.back(), "RewardDialog") << "analytics hear of the reward dialog";
    EXPECT_EQ(Coins(), before + 500);
    EXPECT_TRUE(Store().Account().unconfirmed.empty());
    EXPECT_EQ(Statistics().totalPurchased, 1);
    EXPECT_FLOAT_EQ(Statistics().totalMoneySpent, 0.99f);

    ExpectNothingGrantedAgain(before + 500);
}

TEST_F(StoreTest, APurchasePaidJustBeforeTheGameDiesIsGrantedOnceAtTheNextStart) {
    OpenStore();
    const int before = Coins();
    Buy("Coins_2");
    Tap("payPurchase");
    // No wait since the tap: the store holds the payment immediately, while the coins come only
    // with the delivery. Quitting now falls into that gap.
    ASSERT_EQ(Store().Account().unconfirmed.size(), 1U);
    EXPECT_EQ(Coins(), before) << "the store has not delivered it yet";
    Quit();

    RelaunchUntilGranted(before + 1200);
    EXPECT_EQ(Statistics().totalPurchased, 1) << "a redelivered purchase is a purchase";

    ExpectNothingGrantedAgain(before + 1200);
}

TEST_F(StoreTest, APurchaseGrantedButNeverConfirmedIsNotGrantedAgain) {
    OpenStore();
    const int before = Coins();
    Buy("Coins_1");
    Tap("payPurchase");
    // A copy from between payment and delivery. Written back later, it makes the store believe
    // that the purchase is still open.
    const StandInStoreAccount paid = Store().Account();
    ASSERT_EQ(paid.unconfirmed.size(), 1U);
    WaitForDelivery();
    ASSERT_EQ(Coins(), before + 500);
    const std::filesystem::path accountFile = Folders::PersistentData() / "store_account.json";
    Quit();
    // The game died after saving the grant, before the store kept the confirmation.
    Files::WriteAtomically(accountFile, Serialize(paid));

    Relaunch();
    ExpectMenu();
    // The coins cannot signal the end here, because they must not change. The store dropping the
    // transaction shows that the game confirmed it, and the extra second would reveal a late
    // grant.
    WaitFor("the store to forget it", [] { return Store().Account().unconfirmed.empty(); });
    Wait(1s);
    EXPECT_EQ(Coins(), before + 500);
    EXPECT_EQ(Statistics().totalPurchased, 1);
    // Tells a recognised repeat from a delivery that was merely ignored.
    EXPECT_TRUE(TestLog::Contains("had been granted already"));
}

TEST_F(StoreTest, ASalePurchaseDeliveredAgainAfterTheSaleIsGrantedAsBought) {
    auto days = Service<GameData>().GetProfileData<DayCountData>();
    // On play day 3 Coins_3 is on sale and gives 3500 coins instead of 2500.
    days->dayPlayed = 3;
    OpenStore();
    Wait(3s);
    Shot("store-sale");
    const int before = Coins();
    Buy("Coins_3");
    Tap("payPurchase");
    days->dayPlayed = 9;
    // Saved so that the next run starts on day 9, after the sale. The 3500 coins must then follow
    // from the product that was paid for, not from the current offer.
    days->Save();
    Quit();

    RelaunchUntilGranted(before + 3500);
    EXPECT_FALSE(TestLog::Contains("Unable find store item"));
}

TEST_F(StoreTest, EveryWayOfNotPayingSaysWhyAndGrantsNothing) {
    struct Case {
        const char* name;
        std::function<void()> refuse;
        const char* message;
    };
    // Each entry does everything up to the message. The offline one taps the button itself instead
    // of calling `Buy`, which would wait for a sheet that does not open.
    const Case cases[] = {
        {"cancelled", [&] { Buy("Coins_1"), Tap("close"); }, "Purchase Canceled!"},
        {"back key", [&] { Buy("Coins_1"), PressBack(); }, "Purchase Canceled!"},
        {"declined", [&] { Buy("Coins_1"), Tap("declinePurchase"); }, "Unknown Error."},
        {"refused by the store",
         [&] {
             // Set before the tap on pay, so that this payment is the one refused, with a reason
             // that the player only sees as "Unknown Error."
             Store().failingPayments = 1;
             Store().paymentFailure = StorePurchaseFailure::SignatureInvalid;
             Buy("Coins_1");
             Tap("payPurchase");
         },
         "Unknown Error."},
        {"offline", [&] { Device::Get().SetOnline(false), Tap("buyCoins_1"); }, "Connection Error."},
    };
    OpenStore();
    const int before = Coins();
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        each.refuse();
        ExpectText(each.message);
        Tap("ok");
        ExpectUi("Game.StoreScreen");
        // Undoes the offline case; after the others the device is online already.
        Device::Get().SetOnline(true);
    }
    // Lasts as long as a delivery takes, so a refused payment that was delivered after all would
    // show in the coins.
    WaitForDelivery();
    Shot("refused");
    EXPECT_EQ(Coins(), before);
    EXPECT_EQ(Statistics().totalPurchased, 0);
    EXPECT_FALSE(Service<StoreManager>().IsPurchasing()) << "the store takes the next purchase";
}

TEST_F(StoreTest, RemovingAdsFromTheAdsOwnScreenSurvivesARestart) {
    WaitForStore();
    // Buys without opening the store screen, so the purchase must work from another screen too.
    Service<UIManager>().Show("Game.DisableAdsInfoScreen");
    Tap("purchase");
    WaitFor("the payment sheet", [] { return Store().IsSheetOpen(); });
    Tap("payPurchase");
    WaitForDelivery();
    Tap("claim");
    ExpectNoUi("Game.DisableAdsInfoScreen");
    EXPECT_TRUE(Service<AdvertisementManager>().IsRemovedAd());

    Relaunch();
    ExpectMenu();
    // Checked before the test waits for the store, as the removal has to be in the save and not
    // depend on a new delivery.
    EXPECT_TRUE(Service<AdvertisementManager>().IsRemovedAd());
    OpenStore();
    EXPECT_FALSE(CanTap("buyRemove_Ads")) << "an owned non-consumable cannot be bought again";
}

TEST_F(StoreTest, RestoringGrantsOwnedProductsAgainWithoutCountingThem) {
    OpenStore();
    Buy("Remove_Ads");
    Tap("payPurchase");
    WaitForDelivery();
    Tap("claim");
    // Takes away what was granted, so that the restore has something to bring back.
    Service<IInventory>().Clear(ItemId::RemoveAds);
    ASSERT_FALSE(Service<AdvertisementManager>().IsRemovedAd());

    Service<PurchaseManager>().RestoreProduct();
    ExpectText("Your purchases have been restored.");
    EXPECT_TRUE(Service<AdvertisementManager>().IsRemovedAd());
    // The one counted is the original purchase; the restore adds none.
    EXPECT_EQ(Statistics().totalPurchased, 1);
}

TEST_F(StoreTest, AnIPhoneRestoreDeliversWhatIsOwnedUnderItsOwnTransaction) {
    OpenStore();
    Buy("Remove_Ads");
    Tap("payPurchase");
    WaitForDelivery();
    Tap("claim");
    // Switched only after the purchase. From here a restore goes to the store, which delivers
    // owned products again instead of answering at once.
    Device::Get().platform = Platform::IPhone;
    IPurchaser& purchaser = Service<ProductManager>().Purchaser();

    purchaser.RestoreProduct();
    Wait(1s);
    EXPECT_TRUE(TestLog::Contains("Restore purchase had been successful"));
    EXPECT_TRUE(TestLog::Contains("had been granted already")) << "the ledger knows the transaction that bought it";
    EXPECT_EQ(Statistics().totalPurchased, 1);

    // Offline makes the store's restore fail, which covers the other outcome.
    Device::Get().SetOnline(false);
    purchaser.RestoreProduct();
    Wait(1s);
    Device::Get().SetOnline(true);
    Device::Get().platform = Platform::Android;
    EXPECT_TRUE(TestLog::Contains("Restore purchase had been failed"));
}

TEST_F(StoreTest, ASaleThatEndsDuringThePurchaseStillGrantsWhatWasBought) {
    Service<GameData>().GetProfileData<DayCountData>()->dayPlayed = 3;
    OpenStore();
    ExpectText("Sale");
    // The sale shows both pairs: $2.99 for 3500 coins now, against $3.99 for 2500 coins otherwise.
    ExpectText("$2.99");
    ExpectText("$3.99");
    ExpectText("3500 Coins");
    ExpectText("2500 Coins");
    const int before = Coins();
    Buy("Coins_3");
    // The sale ends while the sheet is open. The player still gets 3500 coins, since the reward
    // follows the product bought and not the day of the delivery.
    Service<GameData>().GetProfileData<DayCountData>()->dayPlayed = 9;
    Tap("payPurchase");
    WaitForDelivery();

    EXPECT_EQ(Coins(), before + 3500);
    EXPECT_FLOAT_EQ(Statistics().totalMoneySpent, 3.99f) << "the item's own price, not the sale's";
    EXPECT_FALSE(Service<StoreManager>().IsPurchasing());
}

TEST_F(StoreTest, APaidPurchaseThatCannotBeGrantedIsReportedAsAFailure) {
    OpenStore();
    // Changes the item in the running game's table: the payment succeeds, but the exchange has
    // nothing to give and fails.
    Service<StoreManager>().GetStoreItem("Coins_1")->reward = nullptr;
    const int before = Coins();
    Buy("Coins_1");
    Tap("payPurchase");
    ExpectText("Unknown Error.");
    EXPECT_TRUE(TestLog::Contains("Exchange failed"));
    EXPECT_EQ(Coins(), before);
    ExpectNoUi("Game.RewardDialog");
}

TEST_F(StoreTest, AGrantThatFailsLeavesThePurchaseWithTheStoreUntilTheNextStart) {
    OpenStore();
    Service<StoreManager>().GetStoreItem("Coins_1")->reward = nullptr;
    const int before = Coins();
    Buy("Coins_1");
    Tap("payPurchase");
    ExpectText("Unknown Error.");
    Tap("ok");
    // A copy, so the transaction stays readable whatever the store does afterwards.
    const StandInStoreAccount account = Store().Account();
    ASSERT_EQ(account.unconfirmed.size(), 1U) << "paid and not granted: the store must not forget it";
    const std::string transaction = account.unconfirmed.front().transactionId;
    // A transaction marked as granted here would be skipped at the next start, and the player
    // would never get the coins.
    EXPECT_FALSE(Service<IInventory>().IsGranted(transaction));
    EXPECT_EQ(Statistics().totalPurchased, 0);

    // The store delivers it again in the same run: it waits for the next start rather than failing over and over.
    const std::string productId = Service<PurchaseManager>().GetProductWithId("coins_1")->GetProductId();
    // The store lists products by their platform id, so the game's "coins_1" is translated first.
    // The found entry is copied and given the paid transaction's id.
    StoreProduct again = *std::ranges::find(Store().Products(), productId,
                                            [](const StoreProduct& product) { return product.definition.id; });
    again.transactionId = transaction;
    // Emitted by hand, so it arrives at once. No second message may appear, and the transaction
    // must stay unconfirmed.
    Store().onPurchase.Emit(again);
    Wait(1s);
    ExpectNoText("Unknown Error.");
    EXPECT_EQ(Store().Account().unconfirmed.size(), 1U);

    Quit();
    // The new run has the item's reward again, so the same transaction is now worth its 500 coins.
    RelaunchUntilGranted(before + 500);
    EXPECT_EQ(Statistics().totalPurchased, 1) << "one payment, counted once";

    ExpectNothingGrantedAgain(before + 500);
}

TEST_F(StoreTest, APurchaseOnAFullDiskIsNotShownAsPaidAndIsGrantedOnceWhenThereIsRoom) {
    OpenStore();
    const int before = Coins();
    {
        // While this object lives, every file operation except reading fails as on a full disk.
        // The grant cannot be saved, so it must not show in the coins either.
        const Files::ScopedFault fullDisk(
            [](Files::Operation step, const auto&) { return step != Files::Operation::Read; }, ENOSPC);
        Buy("Coins_1");
        Tap("payPurchase");
        ExpectText("Unknown Error.");
        EXPECT_EQ(Coins(), before);
        ExpectNoUi("Game.RewardDialog");
        EXPECT_EQ(Store().Account().unconfirmed.size(), 1U) << "paid and not granted: the store must not forget it";
    }
    // The disk takes writes again from here, so the next run can save the grant.
    Quit();
    RelaunchUntilGranted(before + 500);
    ExpectNothingGrantedAgain(before + 500);
}

TEST_F(StoreTest, AGrantThatCompletesLaterIsConfirmedOnlyThenAndSurvivesAKillBefore) {
    OpenStore();
    const int before = Coins();
    {
        // The delivery arrives while the queue is blocked, so the time between delivery and grant
        // can be looked at.
        const auto blocked = BlockExchanges();
        Buy("Coins_1");
        Tap("payPurchase");
        WaitForDelivery();
        EXPECT_EQ(Coins(), before);
        EXPECT_EQ(Store().Account().unconfirmed.size(), 1U) << "delivered, but not granted yet";
        blocked->Release();
        // No wait after the release: the grant and the confirmation both happen within that call.
        EXPECT_EQ(Coins(), before + 500);
        EXPECT_TRUE(Store().Account().unconfirmed.empty());
    }
    // Closes the reward dialog, so that the store's buttons can be tapped again.
    Tap("claim");
    // A new blocker, because the first has given its answer. This one is never released: the game
    // quits with the grant still waiting.
    const auto blocked = BlockExchanges();
    Buy("Coins_1");
    Tap("payPurchase");
    WaitForDelivery();
    ASSERT_EQ(Store().Account().unconfirmed.size(), 1U);
    Quit();

    // 500 from the first purchase and 500 from the second. A total of 1500 would mean that the
    // confirmed one was granted again.
    RelaunchUntilGranted(before + 1000);
    ExpectNothingGrantedAgain(before + 1000);
}

TEST_F(StoreTest, APurchaseDeliveredDuringARebootIsGrantedOnceAfterIt) {
    OpenStore();
    const int before = Coins();
    Buy("Coins_1");
    Tap("payPurchase");
    // Restarts the game while the delivery is still under way, without the `Quit` of the other
    // tests.
    Reboot();
    WaitFor("the grant", [&] { return Coins() == before + 500; });
    // A second grant could come after the first, so the total is checked again later.
    Wait(2s);
    EXPECT_EQ(Coins(), before + 500);
    EXPECT_TRUE(Store().Account().unconfirmed.empty());
}

TEST_F(StoreTest, WhileItShowsTheStoreTakesOneFingerAndItLeavesAfterItsHide) {
    // Makes sure that multi-touch was on to begin with, so that the last check proves it was given
    // back.
    ASSERT_TRUE(Input::Get().IsMultiTouchEnabled());
    OpenStore();
    Wait(3s);
    EXPECT_FALSE(Input::Get().IsMultiTouchEnabled());
    UIManager& ui = Service<UIManager>();
    bool hidden = false;
    // Hooks onto the open screen's builder, and must do so before the back key starts the exit.
    ui.FindBuilder(*ui.FindPresent<StoreScreen>().at(0))->AddEventOnHide({this, [&](const Param&) { hidden = true; }});
    PressBack();
    // The two waits bracket the exit: not yet hidden after 0.6 seconds, hidden by 1.6 seconds.
    Wait(0.6s);
    EXPECT_FALSE(hidden) << "the exit waits for its Hide clip";
    Wait(1s);
    EXPECT_TRUE(hidden);
    EXPECT_TRUE(Input::Get().IsMultiTouchEnabled());
}

TEST_F(StoreTest, CoinsEarnedElsewhereShowAtOnce) {
    OpenStore();
    // Goes straight to the inventory, past the store, so the open screen has to pick up the change
    // by itself.
    Service<IInventory>().Add(ItemId::Coins, 7);
    ExpectText(std::to_string(Coins()));
}

TEST_F(StoreTest, ASecondPurchaseWhileOneRunsIsIgnored) {
    OpenStore();
    Buy("Coins_1");
    bool answered = false;
    const auto answer = [&](const StoreManager::ItemPtr&, StoreManager::StoreFailedReason) { answered = true; };
    StoreManager& store = Service<StoreManager>();
    // Asked of the manager directly while the first purchase has its sheet open. Ignored means
    // that the failure callback stays silent too; only the log tells.
    store.PurchaseStoreItem(store.GetStoreItem("Stars_1"), {.onPurchaseFail = {this, answer}});
    EXPECT_TRUE(TestLog::Contains("Wait for other purchases completed"));

    Tap("close");
    ExpectText("Purchase Canceled!");
    // Checked after the first purchase was cancelled, whose failure must not reach the second
    // caller's callback.
    EXPECT_FALSE(answered);
}

TEST_F(StoreTest, AsATabTheStoreHandsTheBackKeyToTheNavigationBar) {
    struct Navigation final : INavigationListener {
        void OnItemOpenUi(const std::string&) override {}
        void OpenUi(const std::string&) override {}
        void OnItemBackKey() override { ++backs; }
        int backs = 0;
    } navigation;
    // The cast passes the pointer as the interface's type instead of the local struct's.
    Service<UIManager>().Show("Game.StoreScreen", static_cast<INavigationListener*>(&navigation));
    ExpectUi("Game.StoreScreen");
    Wait(1s);
    PressBack();
    Wait(1s);
    // The back key is handed on exactly once and the store stays open, whereas without a listener
    // the same key closes it.
    EXPECT_EQ(navigation.backs, 1);
    EXPECT_TRUE(SeesUi("Game.StoreScreen"));
}

} // namespace
} // namespace plinkary

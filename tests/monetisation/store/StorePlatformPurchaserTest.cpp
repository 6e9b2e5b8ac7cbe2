/*
 * Tests the purchaser alone, between a scripted store below it and a recording listener above it.
 * Requests end up in the store's lists, and answers come up only when a test emits one of the
 * store's signals. The recorder keeps the reports as short strings in the order of arrival, so a
 * test can check the whole conversation at once. Purchases reach the store only after `Connect`.
 */
#include "monetisation/store/purchases/StorePlatformPurchaser.h"

#include "engine/device/Device.h"

#include "support/engine/ScreenTest.h"

namespace plinkary {
namespace {

using testing::ElementsAre;

/// A store that answers when the test says so.
class ScriptedStore final : public IPurchasingService {
public:
    // Fills the list but signals nothing; `Connect` does that. Only "off.sale" is marked as not
    // available.
    void Initialize(std::vector<StoreProductDefinition> products) override {
        for (const auto& definition : products) {
            _products.push_back({.definition = definition, .availableToPurchase = definition.id != "off.sale"});
        }
    }
    // True from the start, so a purchase held back before `Connect` is not held back by this
    // answer.
    bool IsInitialized() const override { return true; }
    const std::vector<StoreProduct>& Products() const override { return _products; }
    void InitiatePurchase(const std::string& productId) override { started.push_back(productId); }
    void ConfirmPendingPurchase(const std::string& transactionId) override { confirmed.push_back(transactionId); }
    void RestoreTransactions() override { ++restores; }

    // Builds the product as the store hands it over, with a receipt. Failures pass an empty
    // transaction.
    StoreProduct Delivery(const std::string& id, const std::string& transaction) const {
        return {.definition = {id}, .hasReceipt = true, .transactionId = transaction};
    }

    std::vector<std::string> started, confirmed;
    int restores = 0;

private:
    std::vector<StoreProduct> _products;
};

/// Records what the purchaser reports.
class Recorder final : public IPurchaseListener {
public:
    void OnInitialized(const std::vector<PurchasedProduct>& products) override { offered = products.size(); }
    void OnInitializeFailed(InitPurchaseResult result) override { initFailure = result; }
    void OnPurchaseSuccess(const PurchasedProduct& product) override {
        // The status `Purchasing` marks a delivery that this run asked for; anything else is
        // written as restored.
        heard.push_back(product.productId + (product.status == PurchaseStatus::Purchasing ? " bought" : " restored"));
    }
    void OnPurchaseFailed(const PurchasedProduct& product, PurchaseFailedReason reason) override {
        heard.push_back(product.productId + " " + EnumName(reason));
    }
    void OnRestored(bool success) override { heard.push_back(success ? "restored all" : "restore failed"); }

    std::size_t offered = 0;
    std::optional<InitPurchaseResult> initFailure;
    std::vector<std::string> heard;
};

class StorePlatformPurchaserTest : public ScreenTest {
protected:
    StorePlatformPurchaserTest() {
        // Set before any connection, so that no report is missed.
        purchaser.SetListener(&recorder);
        for (const char* id : {"coins", "off.sale"}) {
            auto product = std::make_shared<Product>();
            product->id = id;
            // The same id in all four fields lets a test switch the device's platform without
            // changing what the store is asked for.
            product->productId = std::make_shared<PlatformProductID>(PlatformProductID{id, id, id, id});
            products.push_back(product);
        }
    }

    void Connect() {
        // Comes before the signal, because it makes the store fill the product list from which the
        // offer is counted.
        purchaser.InitProduct(products);
        store->onInitialized.Emit();
    }

    // Stands before the purchaser, which is built from it: members are initialised in the order of
    // declaration.
    std::shared_ptr<ScriptedStore> store = std::make_shared<ScriptedStore>();
    StorePlatformPurchaser purchaser{store};
    Recorder recorder;
    std::vector<std::shared_ptr<Product>> products;
};

TEST_F(StorePlatformPurchaserTest, PurchasesThatThisRunAskedForAreToldFromOthers) {
    purchaser.PurchaseProduct(*products[0]);
    EXPECT_TRUE(store->started.empty()) << "nothing is bought before the connection";
    Connect();
    EXPECT_EQ(recorder.offered, 1U) << "only what is for sale";

    // Two requests, one failure and three deliveries: t1 and t2 use up the requests, and t3 finds
    // none left, so it is reported as restored. If the failure had used up a request, t2 would
    // already be a restore.
    purchaser.PurchaseProduct(*products[0]);
    purchaser.PurchaseProduct(*products[0]);
    store->onPurchaseFailed.Emit(store->Delivery("coins", ""), StorePurchaseFailure::PaymentDeclined);
    store->onPurchase.Emit(store->Delivery("coins", "t1"));
    store->onPurchase.Emit(store->Delivery("coins", "t2"));
    store->onPurchase.Emit(store->Delivery("coins", "t3"));
    // The refusal comes without any signal from the store, since the product was offered as
    // unavailable.
    purchaser.PurchaseProduct(*products[1]);

    EXPECT_THAT(recorder.heard, ElementsAre("coins PaymentDeclined", "coins bought", "coins bought", "coins restored",
                                            "off.sale ProductUnavailable"))
        << "a failure keeps its request, so both deliveries count as asked for";
    EXPECT_TRUE(store->confirmed.empty()) << "the listener confirms once it has granted";
}

TEST_F(StorePlatformPurchaserTest, OnAnIPhoneTheStoreRestoresAndAnswersElsewhereTheAnswerIsAtOnce) {
    // Of the two calls only one is answered; asking before the connection gives no report of its
    // own.
    purchaser.RestoreProduct();
    Connect();
    purchaser.RestoreProduct();
    EXPECT_THAT(recorder.heard, ElementsAre("restored all"));
    EXPECT_EQ(store->restores, 0);

    recorder.heard.clear();
    Device::Get().platform = Platform::IPhone;
    purchaser.RestoreProduct();
    EXPECT_TRUE(recorder.heard.empty()) << "the store answers later";
    // Nothing was bought in this test, so the delivery counts as restored. The closing signal then
    // passes on the store's own verdict, here a failure.
    store->onPurchase.Emit(store->Delivery("coins", "t1"));
    store->onTransactionsRestored.Emit(false);
    Device::Get().platform = Platform::Android;
    EXPECT_EQ(store->restores, 1);
    EXPECT_THAT(recorder.heard, ElementsAre("coins restored", "restore failed"));
}

TEST_F(StorePlatformPurchaserTest, TheStoresReasonsMapOntoTheGamesAndUnknownOnesBecomeUnknown) {
    EXPECT_EQ(StorePlatformPurchaser::MapPurchaseFailure(StorePurchaseFailure::UserCancelled),
              PurchaseFailedReason::UserCancelled);
    EXPECT_EQ(StorePlatformPurchaser::MapPurchaseFailure(static_cast<StorePurchaseFailure>(42)),
              PurchaseFailedReason::Unknown);
    EXPECT_EQ(StorePlatformPurchaser::MapInitFailure(StoreInitializationFailure::NoProductsAvailable),
              InitPurchaseResult::NoProductsAvailable);
    // Initialisation has no separate value for unknown reasons: an unlisted one such as 9 gives
    // the same result as a real `AppNotKnown`.
    EXPECT_EQ(StorePlatformPurchaser::MapInitFailure(static_cast<StoreInitializationFailure>(9)),
              InitPurchaseResult::AppNotKnown);

    // Asked before `InitProduct`, the list is simply empty.
    EXPECT_TRUE(purchaser.GetPurchasedNonConsumableProducts().empty());
    purchaser.InitProduct(products);
    store->onInitializeFailed.Emit(StoreInitializationFailure::AppNotKnown);
    EXPECT_EQ(recorder.initFailure, InitPurchaseResult::AppNotKnown);
}

} // namespace
} // namespace plinkary

#pragma once

#include "foundation/json/Record.h"
#include "platform/purchasing/IPurchasingService.h"
#include "platform/purchasing/PurchaseSheet.h"

#include "foundation/time/Seconds.h"

#include <filesystem>
#include <map>

namespace plinkary {

/// What the stand-in store remembers of the player, in a file apart from the game's saves.
struct StandInStoreAccount {
    struct Unconfirmed {
        PV_RECORD(Unconfirmed, (), transactionId, productId)

        std::string transactionId;
        std::string productId;
    };

    PV_RECORD(StandInStoreAccount, (), owned, unconfirmed, transactions, receipts)

    /// Non-consumables, by product id.
    std::vector<std::string> owned;
    std::vector<Unconfirmed> unconfirmed;
    /// The transaction that bought each non-consumable, which a restore delivers again.
    std::vector<Unconfirmed> receipts;
    int transactions = 0;
};

/// Stands in for the phone's store. A purchase opens a sheet that says no money moves, where the player pays, declines
/// or cancels. Ownership and unconfirmed purchases are kept on disk at once, so a purchase survives the game's death.
class StandInPurchasingService final : public Owner, public IPurchasingService {
public:
    static constexpr char logPrefix[] = "[Store]";
    /// How long the store takes to deliver a purchase once it is paid, as a network would.
    static constexpr Seconds deliveryTime = 0.5s;

    explicit StandInPurchasingService(std::filesystem::path accountFile);

    void Initialize(std::vector<StoreProductDefinition> products) override;
    bool IsInitialized() const override { return _initialized; }
    const std::vector<StoreProduct>& Products() const override { return _products; }
    void InitiatePurchase(const std::string& productId) override;
    void ConfirmPendingPurchase(const std::string& transactionId) override;
    void RestoreTransactions() override;

    /// What the store's console lists: a price in US dollars and a title. A product without a listing is not for sale.
    struct Listing {
        double price = 0;
        std::string title;
    };
    std::map<std::string, Listing, std::less<>> storefront;

    /// How many of the coming connections fail, and why.
    int failingConnections = 0;
    StoreInitializationFailure connectionFailure = StoreInitializationFailure::PurchasingUnavailable;
    /// How many of the coming payments fail after the player has tapped "Pay", and why.
    int failingPayments = 0;
    StorePurchaseFailure paymentFailure = StorePurchaseFailure::Unknown;

    StandInStoreAccount Account() const;
    bool IsSheetOpen() const { return static_cast<bool>(_sheet); }

private:
    void AnswerLater(Callback<> answer);
    void Connect();
    void OnSheetAnswer(PurchaseSheet::Answer answer);
    void Pay(const StoreProduct& product);
    void Restore();
    void Fail(const std::string& productId, StorePurchaseFailure reason);
    StoreProduct* Find(std::string_view productId);
    StoreProduct Delivery(const StandInStoreAccount::Unconfirmed& purchase);
    void DeliverUnlessConfirmed(const StoreProduct& delivery);
    void Save(const StandInStoreAccount& account);

    std::filesystem::path _accountFile;
    std::vector<StoreProductDefinition> _definitions;
    std::vector<StoreProduct> _products;
    Handle<PurchaseSheet> _sheet;
    std::string _sheetProduct;
    bool _initialized = false;
    bool _connecting = false;
};

} // namespace plinkary

#pragma once

#include "foundation/Signal.h"
#include "foundation/text/EnumNames.h"

#include <string>
#include <vector>

namespace plinkary {

enum class StoreProductType { Consumable, NonConsumable, Subscription };
PV_ENUM(StoreProductType, Consumable, NonConsumable, Subscription)

enum class StoreInitializationFailure { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
PV_ENUM(StoreInitializationFailure, PurchasingUnavailable, NoProductsAvailable, AppNotKnown)

/// The numbers are the store's own.
enum class StorePurchaseFailure {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown
};
PV_ENUM(StorePurchaseFailure, PurchasingUnavailable, ExistingPurchasePending, ProductUnavailable, SignatureInvalid,
        UserCancelled, PaymentDeclined, DuplicateTransaction, Unknown)

/// A product that the app asks the store to sell, by the store's id.
struct StoreProductDefinition {
    std::string id;
    StoreProductType type = StoreProductType::Consumable;
};

/// What the store says of a product, in the player's currency.
struct StoreProductMetadata {
    std::string localizedPriceString;
    std::string localizedTitle;
    std::string localizedDescription;
    std::string isoCurrencyCode;
    double localizedPrice = 0;
};

/// One of the store's products, or a purchase of one.
struct StoreProduct {
    StoreProductDefinition definition;
    StoreProductMetadata metadata;
    bool availableToPurchase = false;
    /// The player owns it: a non-consumable bought once, or a purchase that is being delivered.
    bool hasReceipt = false;
    std::string transactionId;
};

/// The phone's in-app purchasing service. Every answer comes on a later frame, on the main thread.
///
/// A paid purchase stays unconfirmed until the app confirms it, and the store delivers every unconfirmed purchase
/// again after each connection: so a purchase that the app had no time to grant is not lost.
class IPurchasingService {
public:
    virtual ~IPurchasingService() = default;

    /// Ends in `onInitialized` or `onInitializeFailed`.
    virtual void Initialize(std::vector<StoreProductDefinition> products) = 0;
    virtual bool IsInitialized() const = 0;
    /// The products that the app asked for, as the store knows them. Empty before the connection.
    virtual const std::vector<StoreProduct>& Products() const = 0;
    /// Ends in `onPurchase` or `onPurchaseFailed`.
    virtual void InitiatePurchase(const std::string& productId) = 0;
    /// The app has granted the purchase: the store will not deliver it again.
    virtual void ConfirmPendingPurchase(const std::string& transactionId) = 0;
    /// The iPhone store's restore: each owned non-consumable comes again through `onPurchase`, under the transaction
    /// that bought it, and then `onTransactionsRestored` tells whether the restore went through.
    virtual void RestoreTransactions() = 0;

    Signal<> onInitialized;
    Signal<StoreInitializationFailure> onInitializeFailed;
    Signal<const StoreProduct&> onPurchase;
    /// The product is empty but for its id when the store does not know it.
    Signal<const StoreProduct&, StorePurchaseFailure> onPurchaseFailed;
    Signal<bool> onTransactionsRestored;
};

} // namespace plinkary

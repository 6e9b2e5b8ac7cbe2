#pragma once

#include "core/config/BaseDataTable.h"
#include "foundation/collections/OrderedMap.h"
#include "foundation/text/EnumNames.h"

namespace plinkary {

// The numbers cross to the store and to listeners.
enum class PurchaseType { Consumable, NonConsumable, Subscription };
PV_ENUM(PurchaseType, Consumable, NonConsumable, Subscription)

/// Whether the running app asked for the purchase, or the store delivered it by itself.
enum class PurchaseStatus { Purchasing, Restoring };
PV_ENUM(PurchaseStatus, Purchasing, Restoring)

enum class InitPurchaseResult { Success, PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
PV_ENUM(InitPurchaseResult, Success, PurchasingUnavailable, NoProductsAvailable, AppNotKnown)

enum class PurchaseFailedReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown
};
PV_ENUM(PurchaseFailedReason, PurchasingUnavailable, ExistingPurchasePending, ProductUnavailable, SignatureInvalid,
        UserCancelled, PaymentDeclined, DuplicateTransaction, Unknown)

/// A product's id in each store.
struct PlatformProductID {
    PV_RECORD(PlatformProductID, (), DefaultProductId, AppleProductId, GoogleProductId, AmazonProductId)

    /// The id for the running platform.
    std::string GetId() const;
    std::string ToString() const { return GetId(); }

    std::string DefaultProductId;
    std::string AppleProductId;
    std::string GoogleProductId;
    /// Kept, never chosen.
    std::string AmazonProductId;
};

/// What the store says of a product.
struct ProductMetadata {
    PV_RECORD(ProductMetadata, (), isoCurrencyCode, localizedDescription, localizedPrice, localizedPriceString,
              localizedTitle)

    std::string isoCurrencyCode;
    std::string localizedDescription;
    float localizedPrice = 0;
    std::string localizedPriceString;
    std::string localizedTitle;
};

/// A thing that can be bought. Its `id` is the catalogue key that store items and sales name.
struct Product final : BaseRecord {
    PV_RECORD(Product, (BaseRecord), type, productId, defaultPrice, productMeta)

    /// Empty without ids.
    std::string GetProductId() const { return productId ? productId->GetId() : std::string(); }
    /// The store's price is a real one: it answers 0.01 for a product whose price it does not know.
    bool ShouldTakeProductMetaPrice() const;

    PurchaseType type = PurchaseType::Consumable;
    std::shared_ptr<PlatformProductID> productId;
    /// In US dollars.
    float defaultPrice = 0;
    /// Null until the store has answered.
    std::shared_ptr<ProductMetadata> productMeta;
};

/// One purchase, or one restored ownership.
struct PurchasedProduct {
    std::shared_ptr<ProductMetadata> metaData = std::make_shared<ProductMetadata>();
    std::string transactionId;
    /// The store's id, not the catalogue key.
    std::string productId;
    PurchaseStatus status = PurchaseStatus::Purchasing;
    /// Replayed from what the store says the player owns, and not bought now.
    bool replayed = false;
};

/// The catalogue.
struct PurchaseConfig final : BaseDataTable {
    PV_RECORD(PurchaseConfig, (BaseDataTable), products)

    std::shared_ptr<Product> GetProduct(std::string_view id) const;

    std::vector<std::shared_ptr<Product>> products;
};

/// The catalogue by key, in catalogue order. Lookups take the first match.
class ProductCollection {
public:
    explicit ProductCollection(OrderedMap<std::string, std::shared_ptr<Product>> products)
        : _products(std::move(products)) {}

    std::shared_ptr<Product> GetProductWithKey(std::string_view key) const;
    /// By the store's id.
    std::shared_ptr<Product> GetProductWithId(std::string_view productId) const;
    std::string GetProductKeyWithId(std::string_view productId) const;
    std::vector<std::shared_ptr<Product>> GetProducts() const;
    const OrderedMap<std::string, std::shared_ptr<Product>>& Entries() const { return _products; }

private:
    OrderedMap<std::string, std::shared_ptr<Product>> _products;
};

} // namespace plinkary

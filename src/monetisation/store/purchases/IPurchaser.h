#pragma once

#include "monetisation/store/purchases/Products.h"

namespace plinkary {

/// Hears what happens to purchases.
class IPurchaseListener {
public:
    virtual ~IPurchaseListener() = default;

    /// With the products that the store offers.
    virtual void OnInitialized(const std::vector<PurchasedProduct>& products) = 0;
    virtual void OnInitializeFailed(InitPurchaseResult result) = 0;
    virtual void OnPurchaseSuccess(const PurchasedProduct& product) = 0;
    virtual void OnPurchaseFailed(const PurchasedProduct& product, PurchaseFailedReason reason) = 0;
    virtual void OnRestored(bool isSuccess) = 0;
};

/// Buys through one store.
class IPurchaser {
public:
    virtual ~IPurchaser() = default;

    virtual void InitProduct(const std::vector<std::shared_ptr<Product>>& products) = 0;
    virtual void PurchaseProduct(const Product& product) = 0;
    virtual void RestoreProduct() = 0;
    /// The store's entries that the player owns for good.
    virtual std::vector<PurchasedProduct> GetPurchasedNonConsumableProducts() = 0;
    /// The listener must outlive the purchaser.
    virtual void SetListener(IPurchaseListener* listener) = 0;
    /// The purchase has been granted: the store may forget it.
    virtual void ConfirmPurchase(const PurchasedProduct& product) = 0;
};

/// Stands in until a real purchaser is installed, and buys nothing.
class PurchaserDummy final : public IPurchaser {
public:
    void InitProduct(const std::vector<std::shared_ptr<Product>>&) override {}
    void PurchaseProduct(const Product&) override {}
    void RestoreProduct() override {}
    std::vector<PurchasedProduct> GetPurchasedNonConsumableProducts() override { return {}; }
    void SetListener(IPurchaseListener*) override {}
    void ConfirmPurchase(const PurchasedProduct&) override {}
};

} // namespace plinkary

#pragma once

#include "monetisation/store/purchases/IPurchaser.h"
#include "platform/purchasing/IPurchasingService.h"

namespace plinkary {

/// Buys through the phone's purchasing service. It tells the purchases that this run asked for from those that the
/// store delivers by itself, and leaves each unconfirmed until the purchase manager has granted it.
class StorePlatformPurchaser final : public Owner, public IPurchaser {
public:
    explicit StorePlatformPurchaser(std::shared_ptr<IPurchasingService> service);

    bool IsInitialize() const { return _connected; }

    void InitProduct(const std::vector<std::shared_ptr<Product>>& products) override;
    void PurchaseProduct(const Product& product) override;
    /// On an iPhone the store delivers the owned purchases again and then answers; elsewhere the answer is at once.
    void RestoreProduct() override;
    std::vector<PurchasedProduct> GetPurchasedNonConsumableProducts() override;
    void SetListener(IPurchaseListener* listener) override { _callback = listener; }
    void ConfirmPurchase(const PurchasedProduct& product) override;

    static InitPurchaseResult MapInitFailure(StoreInitializationFailure reason);
    static PurchaseFailedReason MapPurchaseFailure(StorePurchaseFailure reason);
    static PurchasedProduct FromStore(const StoreProduct& entry);

    /// The store's ids of the purchases that were asked for and have not arrived, one entry each.
    const std::vector<std::string>& RequestedPurchases() const { return _requestPurchaseItem; }

private:
    void OnInitialized();
    void OnInitializeFailed(StoreInitializationFailure reason);
    void ProcessPurchase(const StoreProduct& purchase);
    void OnPurchaseFailed(const StoreProduct& entry, StorePurchaseFailure reason);
    void OnTransactionsRestored(bool success);

    std::shared_ptr<IPurchasingService> _service;
    IPurchaseListener* _callback = nullptr;
    std::vector<std::string> _requestPurchaseItem;
    bool _connected = false;
    bool _connecting = false;
};

} // namespace plinkary

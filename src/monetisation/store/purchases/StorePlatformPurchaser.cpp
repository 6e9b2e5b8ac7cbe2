/*
 * Turns the purchasing service's events into calls on one purchase listener, and the listener's
 * side into calls on the service. InitProduct sends the product list and waits; OnInitialized then
 * marks the store as connected, and until that happens purchases and restores return without doing
 * anything. A purchase that was asked for leaves its id in a list, and ProcessPurchase looks there
 * to tell it from one the store delivered by itself. The listener ends the path by calling
 * ConfirmPurchase with the transaction id it was handed.
 */
#include "monetisation/store/purchases/StorePlatformPurchaser.h"

#include "engine/device/Device.h"

#include <algorithm>

namespace plinkary {
namespace {

// A type other than the two named here is registered as a consumable, so a new PurchaseType needs
// its own case if it must behave otherwise.
StoreProductType StoreTypeOf(PurchaseType type) {
    switch (type) {
    case PurchaseType::NonConsumable:
        return StoreProductType::NonConsumable;
    case PurchaseType::Subscription:
        return StoreProductType::Subscription;
    default:
        return StoreProductType::Consumable;
    }
}

} // namespace

StorePlatformPurchaser::StorePlatformPurchaser(std::shared_ptr<IPurchasingService> service)
    : _service(std::move(service)) {
    // Room for five ids up front; the list can still grow beyond that.
    _requestPurchaseItem.reserve(5);
    _service->onInitialized.Connect(this, &StorePlatformPurchaser::OnInitialized);
    _service->onInitializeFailed.Connect(this, &StorePlatformPurchaser::OnInitializeFailed);
    _service->onPurchase.Connect(this, &StorePlatformPurchaser::ProcessPurchase);
    _service->onPurchaseFailed.Connect(this, &StorePlatformPurchaser::OnPurchaseFailed);
    _service->onTransactionsRestored.Connect(this, &StorePlatformPurchaser::OnTransactionsRestored);
}

InitPurchaseResult StorePlatformPurchaser::MapInitFailure(StoreInitializationFailure reason) {
    switch (reason) {
    case StoreInitializationFailure::PurchasingUnavailable:
        return InitPurchaseResult::PurchasingUnavailable;
    case StoreInitializationFailure::NoProductsAvailable:
        return InitPurchaseResult::NoProductsAvailable;
    default:
        return InitPurchaseResult::AppNotKnown;
    }
}

// Converts by number, unlike MapInitFailure, so both enums must keep the same order.
// DuplicateTransaction is the upper bound: a number below zero or above it becomes Unknown, and a
// reason added after it would too until the bound is moved.
PurchaseFailedReason StorePlatformPurchaser::MapPurchaseFailure(StorePurchaseFailure reason) {
    const auto number = static_cast<int>(reason);
    return number >= 0 && number <= static_cast<int>(PurchaseFailedReason::DuplicateTransaction)
               ? static_cast<PurchaseFailedReason>(number)
               : PurchaseFailedReason::Unknown;
}

// Copies the store's texts into a metadata object of its own and narrows the price to float. The
// status is not set here; ProcessPurchase fills it in afterwards.
PurchasedProduct StorePlatformPurchaser::FromStore(const StoreProduct& entry) {
    return {.metaData = std::make_shared<ProductMetadata>(
                ProductMetadata{.isoCurrencyCode = entry.metadata.isoCurrencyCode,
                                .localizedDescription = entry.metadata.localizedDescription,
                                .localizedPrice = static_cast<float>(entry.metadata.localizedPrice),
                                .localizedPriceString = entry.metadata.localizedPriceString,
                                .localizedTitle = entry.metadata.localizedTitle}),
            .transactionId = entry.transactionId,
            .productId = entry.definition.id};
}

void StorePlatformPurchaser::InitProduct(const std::vector<std::shared_ptr<Product>>& products) {
    // Once connected, further calls are ignored. After a failed attempt this is still false, so
    // the caller may try again.
    if (_connected) {
        return;
    }
    std::vector<StoreProductDefinition> definitions;
    for (const auto& product : products) {
        if (product) {
            definitions.push_back({product->GetProductId(), StoreTypeOf(product->type)});
        }
    }
    // Set before the call, so that an answer arriving while Initialize is still running is
    // accepted by OnInitialized.
    _connecting = true;
    _service->Initialize(std::move(definitions));
}

void StorePlatformPurchaser::OnInitialized() {
    // Reads and clears the flag in one step. An event that no InitProduct is waiting for, such as
    // a second one in a row, stops here and the listener does not hear of it.
    if (!std::exchange(_connecting, false)) {
        return;
    }
    // Must come before the listener is told, since it may buy or ask for owned products from
    // inside its callback.
    _connected = true;
    std::vector<PurchasedProduct> offered;
    for (const StoreProduct& entry : _service->Products()) {
        if (entry.availableToPurchase) {
            offered.push_back(FromStore(entry));
        }
    }
    if (_callback) {
        _callback->OnInitialized(offered);
    }
}

void StorePlatformPurchaser::OnInitializeFailed(StoreInitializationFailure reason) {
    // The exchange stands first in the condition so that the waiting flag is cleared even when
    // there is no listener.
    if (std::exchange(_connecting, false) && _callback) {
        _callback->OnInitializeFailed(MapInitFailure(reason));
    }
}

void StorePlatformPurchaser::PurchaseProduct(const Product& product) {
    if (!_connected) {
        return;
    }
    const std::string id = product.GetProductId();
    const auto& entries = _service->Products();
    const auto entry =
        std::ranges::find(entries, id, [](const StoreProduct& candidate) { return candidate.definition.id; });
    // A product that is unknown or not for sale takes the same failure path as a refusal by the
    // service. For an unknown one a blank entry is made that carries just the id, so the listener
    // can still tell which product was meant.
    if (entry == entries.end() || !entry->availableToPurchase) {
        StoreProduct missing;
        missing.definition.id = id;
        OnPurchaseFailed(entry == entries.end() ? missing : *entry, StorePurchaseFailure::ProductUnavailable);
        return;
    }
    // Recorded before the service is called; a purchase delivered during the call would otherwise
    // be taken for a restored one.
    _requestPurchaseItem.push_back(id);
    _service->InitiatePurchase(id);
}

void StorePlatformPurchaser::ProcessPurchase(const StoreProduct& purchase) {
    if (!_callback) {
        _service->ConfirmPendingPurchase(purchase.transactionId);
        return;
    }
    PurchasedProduct product = FromStore(purchase);
    // One delivery uses up one request. If the same id was asked for twice, the first two
    // deliveries are marked Purchasing and a third is marked Restoring.
    const auto requested = std::ranges::find(_requestPurchaseItem, purchase.definition.id);
    if (requested != _requestPurchaseItem.end()) {
        _requestPurchaseItem.erase(requested);
        product.status = PurchaseStatus::Purchasing;
    } else {
        product.status = PurchaseStatus::Restoring;
    }
    Log::Info("Purchase processed as complete: {} ({})", product.productId, product.transactionId);
    // The listener confirms once it has granted the purchase, or holds it for later.
    _callback->OnPurchaseSuccess(product);
}

void StorePlatformPurchaser::ConfirmPurchase(const PurchasedProduct& product) {
    // Without a transaction id there is nothing to confirm, as with the blank entry made for an
    // unknown product.
    if (!product.transactionId.empty()) {
        _service->ConfirmPendingPurchase(product.transactionId);
    }
}

void StorePlatformPurchaser::OnPurchaseFailed(const StoreProduct& entry, StorePurchaseFailure reason) {
    Log::Error("Purchase failed - reason : {}", EnumName(reason));
    if (_callback) {
        _callback->OnPurchaseFailed(FromStore(entry), MapPurchaseFailure(reason));
    }
}

void StorePlatformPurchaser::RestoreProduct() {
    if (!_connected) {
        return;
    }
    if (Device::Get().platform == Platform::IPhone) {
        _service->RestoreTransactions();
    } else if (_callback) {
        _callback->OnRestored(true);
    }
}

void StorePlatformPurchaser::OnTransactionsRestored(bool success) {
    if (_callback) {
        _callback->OnRestored(success);
    }
}

// Reads the service's current product list on each call. An empty result can mean that nothing is
// owned or that the store is not connected yet.
std::vector<PurchasedProduct> StorePlatformPurchaser::GetPurchasedNonConsumableProducts() {
    if (!_connected) {
        Log::Error("null _storeController");
        return {};
    }
    std::vector<PurchasedProduct> owned;
    for (const StoreProduct& entry : _service->Products()) {
        // A receipt alone is not enough: consumables and subscriptions that have one are left out.
        if (entry.hasReceipt && entry.definition.type == StoreProductType::NonConsumable) {
            owned.push_back(FromStore(entry));
        }
    }
    return owned;
}

} // namespace plinkary

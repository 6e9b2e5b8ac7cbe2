/*
 * Takes a purchase from the store's report to a saved grant and a confirmation.
 * `OnPurchaseSuccess` sorts out unknown products and holds purchases that nobody hears yet;
 * `Deliver` checks for repeats, enters the transaction in the ledger and calls the listeners. Once
 * they have all been called and every hold is answered, `FinishIfAnswered` either confirms the
 * purchase or leaves it with the store. Transactions are tracked by id in `_granting`,
 * `_delivered` and `_failed`; replayed ownerships and purchases without an id bypass that
 * tracking.
 */
#include "monetisation/store/purchases/PurchaseManager.h"

#include "backend/cloud/ProfileUpload.h"
#include "backend/scheduler/BrainCloudSystem.h"
#include "core/inventory/IInventory.h"
#include "engine/device/Device.h"
#include "monetisation/store/purchases/StorePlatformPurchaser.h"
#include "platform/device/DeviceServices.h"

#include <algorithm>

namespace plinkary {
namespace {

// Gives the shortest text that reads back as the same float, such as 4.99 and not 4.98999977.
std::string DecimalText(float value) {
    return fmt::format("{}", value);
}

} // namespace

IPurchaser& ProductManager::Purchaser() {
    if (!_purchaser) {
        _purchaser = std::make_unique<PurchaserDummy>();
    }
    return *_purchaser;
}

void PurchaseManager::InitializeProduct(OrderedMap<std::string, std::shared_ptr<Product>> products) {
    StartCoroutine(Routine_InitializeProduct(std::move(products)));
}

// Takes the map by value so that it lives in the coroutine while this waits for a connection.
Routine PurchaseManager::Routine_InitializeProduct(OrderedMap<std::string, std::shared_ptr<Product>> products) {
    co_await WaitUntil([] { return Device::Get().IsOnline(); });
    Log::Info("Initialize Purchase Manager");
    // Set before the purchaser starts, because `OnInitialized` looks up and walks this collection.
    _productMgr->Products = std::make_shared<ProductCollection>(std::move(products));
    _productMgr->SetPurchaser(std::make_unique<StorePlatformPurchaser>(DeviceServices::Get().purchasing));
    IPurchaser& purchaser = _productMgr->Purchaser();
    // Must come before `InitProduct`, or an early answer from the store would reach nobody.
    purchaser.SetListener(this);
    purchaser.InitProduct(_productMgr->Products->GetProducts());
}

void PurchaseManager::AddListener(IPurchaseListener* listener, Lifetime lifetime) {
    _listeners.push_back({listener, std::move(lifetime)});
    // The flag lets several listeners that register in one frame share a single delivery.
    if (!_held.empty() && !_deliveringHeld) {
        _deliveringHeld = true;
        StartCoroutine(DeliverHeld());
    }
}

// A frame later, so that every listener that start-up registers together hears them, whichever came first.
Routine PurchaseManager::DeliverHeld() {
    co_await NextFrame();
    _deliveringHeld = false;
    // Empties `_held` before the first delivery, so a purchase held from here on waits for a later
    // round.
    for (const PurchasedProduct& held : std::exchange(_held, {})) {
        Log::Info("Delivering the held purchase {}", held.transactionId);
        Deliver(held);
    }
}

// Removes one registration: a listener that was added twice still hears once.
void PurchaseManager::RemoveListener(const IPurchaseListener* listener) {
    const auto found = std::ranges::find(_listeners, listener, &Listener::listener);
    if (found != _listeners.end()) {
        _listeners.erase(found);
    }
}

std::vector<IPurchaseListener*> PurchaseManager::Listeners() {
    std::erase_if(_listeners, [](const Listener& entry) { return !entry.lifetime.IsAlive(); });
    std::vector<IPurchaseListener*> listeners;
    for (const Listener& entry : _listeners) {
        listeners.push_back(entry.listener);
    }
    return listeners;
}

std::shared_ptr<Product> PurchaseManager::GetProductWithId(std::string_view key) const {
    return _productMgr && _productMgr->Products ? _productMgr->Products->GetProductWithKey(key) : nullptr;
}

std::shared_ptr<Product> PurchaseManager::GetProductWithProductId(std::string_view productId) const {
    return _productMgr && _productMgr->Products ? _productMgr->Products->GetProductWithId(productId) : nullptr;
}

std::string PurchaseManager::GetProductKeyWithProductId(std::string_view productId) const {
    return _productMgr && _productMgr->Products ? _productMgr->Products->GetProductKeyWithId(productId) : "";
}

// With a default price of 4.99 and no usable store price this gives "$4.99", whatever
// `showLocalCurrency` says. With a store price, false gives the bare number without a currency
// sign.
std::string PurchaseManager::GetPriceWithId(std::string_view key, bool showLocalCurrency) const {
    const auto product = GetProductWithId(key);
    if (!product) {
        Log::Error("Could not found price of purchase Id {}", key);
        Print();
        return {};
    }
    // Without a usable price from the store, the catalogue's own.
    if (!product->ShouldTakeProductMetaPrice()) {
        return "$" + DecimalText(product->defaultPrice);
    }
    return showLocalCurrency ? product->productMeta->localizedPriceString
                             : DecimalText(product->productMeta->localizedPrice);
}

std::string PurchaseManager::GetIsoCodeWithId(std::string_view key) const {
    const auto product = GetProductWithId(key);
    if (!product || !product->productMeta) {
        Log::Error("Could not found price of purchase Id {}", key);
        Print();
        return {};
    }
    return product->productMeta->isoCurrencyCode;
}

// An unknown key counts as a consumable, so this answer does not prove that the product exists.
PurchaseType PurchaseManager::GetPurchaseTypeWithId(std::string_view key) const {
    const auto product = GetProductWithId(key);
    return product ? product->type : PurchaseType::Consumable;
}

void PurchaseManager::PurchaseProductWithId(const std::shared_ptr<Product>& product) {
    if (product) {
        PurchaseProduct(product);
    }
}

void PurchaseManager::PurchaseProduct(const std::shared_ptr<Product>& product) {
    if (product) {
        _productMgr->Purchaser().PurchaseProduct(*product);
    }
}

void PurchaseManager::PurchaseProductWithQueue(const std::shared_ptr<Product>& product) {
    PurchaseProduct(product);
}

// Sends each owned product down the same path as a new purchase. `replayed` makes `Deliver` skip
// the repeat checks and the ledger, so the listeners hear it every time. If nothing is owned,
// `OnRestored` is not called.
void PurchaseManager::RestoreProduct() {
    const std::vector<PurchasedProduct> owned = _productMgr->Purchaser().GetPurchasedNonConsumableProducts();
    for (PurchasedProduct product : owned) {
        product.status = PurchaseStatus::Restoring;
        product.replayed = true;
        OnPurchaseSuccess(product);
    }
    if (!owned.empty()) {
        OnRestored(true);
    }
}

void PurchaseManager::Print() const {
    if (!_productMgr || !_productMgr->Products) {
        return;
    }
    Log::Info("Print all products");
    for (const auto& [key, product] : _productMgr->Products->Entries()) {
        Log::Info("Key {0} - ID {1}", key, product ? product->GetProductId() : "");
        if (product && product->productMeta) {
            Log::Info("Key {0} - Price {1}", key, product->productMeta->localizedPriceString);
        }
    }
}

// Matches the store's offers to the catalogue by store id and gives each product its own copy of
// the metadata. Products that the store did not offer keep what they had, and those without
// metadata are logged.
void PurchaseManager::OnInitialized(const std::vector<PurchasedProduct>& products) {
    for (const PurchasedProduct& offered : products) {
        if (const auto product = GetProductWithProductId(offered.productId)) {
            product->productMeta = std::make_shared<ProductMetadata>(*offered.metaData);
        }
    }
    for (const auto& [key, product] : _productMgr->Products->Entries()) {
        if (product && product->productMeta) {
            Log::Info("Item : {} Price:{}", key, product->productMeta->localizedPriceString);
        } else {
            Log::Error("Item : {}Cannot get price -- ProductId :{}", key, product ? product->GetProductId() : "");
        }
    }
    Log::Info("Purchaser init successful");
    Print();
    // Set before the listeners are called, so that they already see `IsInitialized` as true.
    _isInitialized = true;
    for (IPurchaseListener* const listener : Listeners()) {
        listener->OnInitialized(products);
    }
}

void PurchaseManager::OnInitializeFailed(InitPurchaseResult result) {
    Log::Error("Purchaser init failed - reason : {}", EnumName(result));
    for (IPurchaseListener* const listener : Listeners()) {
        listener->OnInitializeFailed(result);
    }
}

void PurchaseManager::OnPurchaseSuccess(const PurchasedProduct& product) {
    Log::Info("Purchase {0} had been successful", product.productId);
    if (!GetProductWithProductId(product.productId)) {
        // Nothing in the catalogue grants it, now or at a later start.
        _productMgr->Purchaser().ConfirmPurchase(product);
        return;
    }
    // The store may deliver a purchase again while it is held; one copy is enough. Without a
    // transaction id two purchases cannot be told apart, so both are kept.
    const bool held = std::ranges::any_of(_held, [&](const PurchasedProduct& each) {
        return !product.transactionId.empty() && each.transactionId == product.transactionId;
    });
    if (held) {
        return;
    }
    // Not confirmed here, so the store still has the purchase if the app ends before a listener
    // registers.
    if (Listeners().empty()) {
        _held.push_back(product);
        return;
    }
    Deliver(product);
}

void PurchaseManager::Deliver(const PurchasedProduct& product) {
    const std::string& id = product.transactionId;
    if (!product.replayed && _granting.contains(id)) {
        // Delivered again while its grant runs: the grant's answer confirms it.
        return;
    }
    // The failed grant was taken out of the ledger, so without this check a repeat would pass as
    // fresh and be granted in this run.
    if (!product.replayed && _failed.contains(id)) {
        Log::Info("Purchase {} waits for the next start to be granted", id);
        return;
    }
    IInventory* const inventory = _inventory.TryGet();
    // With an inventory its saved ledger decides, which also knows grants from earlier runs.
    // `_delivered` knows only this run.
    const bool fresh =
        product.replayed || id.empty() || (inventory ? !inventory->IsGranted(id) : !_delivered.contains(id));
    if (!fresh) {
        Log::Info("Purchase {} had been granted already", id);
        // The goods were granted before, so the store is told again without calling the listeners.
        _productMgr->Purchaser().ConfirmPurchase(product);
        return;
    }
    if (product.replayed || id.empty()) {
        // Nothing that the store could deliver again, and no ledger entry: there is nothing to wait for.
        for (IPurchaseListener* const listener : Listeners()) {
            listener->OnPurchaseSuccess(product);
        }
        Confirm(product);
        return;
    }
    _delivered.insert(id);
    // Before the listeners grant, so that the save that keeps the goods keeps this entry too.
    if (inventory) {
        inventory->MarkGranted(id);
    }
    // The entry must exist before the listeners run, because `HoldConfirmation` looks for it and
    // ignores the call otherwise.
    _granting[id] = {.product = product};
    for (IPurchaseListener* const listener : Listeners()) {
        listener->OnPurchaseSuccess(product);
    }
    // Until this is set, an answer cannot finish the grant. Say the first of two listeners holds
    // and answers at once: holds go from 1 to 0, but the second has yet to hear. If that one holds
    // too, the count is 1 here and the grant waits for its answer.
    _granting[id].heard = true;
    FinishIfAnswered(id);
}

// Each call needs an answer of its own. Calls for replayed purchases, for unknown transactions or
// after the listeners have been called count for nothing.
void PurchaseManager::HoldConfirmation(const PurchasedProduct& product) {
    const auto granting = _granting.find(product.transactionId);
    if (!product.replayed && granting != _granting.end() && !granting->second.heard) {
        ++granting->second.holds;
    }
}

void PurchaseManager::GrantSaved(const PurchasedProduct& product) {
    Answer(product, true);
}

void PurchaseManager::GrantFailed(const PurchasedProduct& product) {
    Answer(product, false);
}

void PurchaseManager::Answer(const PurchasedProduct& product, bool saved) {
    const auto granting = _granting.find(product.transactionId);
    // An answer without an open hold is dropped, so the count cannot fall below 0.
    if (product.replayed || granting == _granting.end() || granting->second.holds == 0) {
        return;
    }
    --granting->second.holds;
    // One failure decides the whole grant: with two holds, a failed answer followed by a saved one
    // still leaves the purchase with the store.
    granting->second.failed |= !saved;
    FinishIfAnswered(product.transactionId);
}

void PurchaseManager::FinishIfAnswered(const std::string& transactionId) {
    const auto granting = _granting.find(transactionId);
    if (granting == _granting.end() || !granting->second.heard || granting->second.holds > 0) {
        return;
    }
    // Moved out first, because erasing the entry would destroy the product that the next step
    // needs. The entry is gone before that step, so the transaction no longer counts as being
    // granted.
    const Granting done = std::move(granting->second);
    _granting.erase(granting);
    if (done.failed) {
        KeepForTheNextStart(done.product);
    } else {
        Confirm(done.product);
    }
}

void PurchaseManager::Confirm(const PurchasedProduct& product) {
    // The listeners have granted it: only now may the store forget it.
    _productMgr->Purchaser().ConfirmPurchase(product);
    // The profile upload is asked for after the confirmation, and is left out when no cloud system
    // is bound.
    if (_bcSystem) {
        _bcSystem->Request(ProfileUpload());
    }
    if (!_queueWaitForProcessProduct.empty()) {
        const auto next = _queueWaitForProcessProduct.front();
        _queueWaitForProcessProduct.pop_front();
        if (next) {
            Log::Error("Process purchase queue");
            PurchaseProduct(next);
        }
    }
}

// Undoes what `Deliver` recorded and does not confirm. `_failed` turns away repeats for the rest
// of this run; it is not saved, so the next start begins without it.
void PurchaseManager::KeepForTheNextStart(const PurchasedProduct& product) {
    const std::string& id = product.transactionId;
    Log::Error("Purchase {} was not granted: the store keeps it until the next start", id);
    _delivered.erase(id);
    _failed.insert(id);
    if (IInventory* const inventory = _inventory.TryGet()) {
        inventory->UnmarkGranted(id);
        try {
            // A save in the meantime may have kept the entry; without this, the next start would skip the grant.
            inventory->Save();
        } catch (const std::exception& failure) {
            Log::Exception(failure);
        }
    }
}

// Passes the failure on and changes no grant state: `_granting` and the ledger are written only
// for purchases that succeeded.
void PurchaseManager::OnPurchaseFailed(const PurchasedProduct& product, PurchaseFailedReason reason) {
    for (IPurchaseListener* const listener : Listeners()) {
        listener->OnPurchaseFailed(product, reason);
    }
}

// Reached from the purchaser and also from `RestoreProduct`, which reports success after the last
// replayed product.
void PurchaseManager::OnRestored(bool isSuccess) {
    Log::Error("Restore purchase had been {}", isSuccess ? "successful" : "failed");
    for (IPurchaseListener* const listener : Listeners()) {
        listener->OnRestored(isSuccess);
    }
}

} // namespace plinkary

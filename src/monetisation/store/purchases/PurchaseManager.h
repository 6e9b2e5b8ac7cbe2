#pragma once

#include "engine/scene/Component.h"
#include "monetisation/store/purchases/IPurchaser.h"

#include <deque>
#include <map>
#include <set>

namespace plinkary {

class BrainCloudSystem;
class IInventory;

/// Holds the catalogue by key and the purchaser that buys from the store. Until one is installed, a purchaser that
/// buys nothing answers.
class ProductManager final : public Component {
public:
    IPurchaser& Purchaser();
    void SetPurchaser(std::unique_ptr<IPurchaser> purchaser) { _purchaser = std::move(purchaser); }

    /// Null until the store connection has begun.
    std::shared_ptr<ProductCollection> Products;

private:
    std::unique_ptr<IPurchaser> _purchaser;
};

/// The game's one way into in-app purchases. It connects to the store, buys, replays what the player owns, and tells
/// its listeners of everything that the purchaser reports, in the order in which they registered.
///
/// A purchase that arrives while nobody listens (a store delivers unfinished ones as soon as it connects, which is
/// before the store manager exists) is held, unconfirmed, and delivered a frame after the first listener registers.
///
/// The store forgets a purchase only once its grant has been saved. A listener that grants later than inside
/// `OnPurchaseSuccess` says so with `HoldConfirmation`, and then answers with `GrantSaved` or `GrantFailed`. A failed
/// grant stays with the store, unconfirmed and out of the ledger, and is granted when the store next delivers it,
/// at the next start: not again in this run.
class PurchaseManager final : public Component, public IPurchaseListener {
public:
    void InitializeProduct(OrderedMap<std::string, std::shared_ptr<Product>> products);

    /// No duplicate check. A listener that is destroyed drops out by itself.
    template <class T>
        requires std::derived_from<T, IPurchaseListener> && std::derived_from<T, Owner>
    void AddListener(T* listener) {
        AddListener(listener, Lifetime(listener));
    }
    void RemoveListener(const IPurchaseListener* listener);

    bool IsInitialized() const { return _isInitialized; }

    /// By catalogue key. Null before the connection has begun.
    std::shared_ptr<Product> GetProductWithId(std::string_view key) const;
    /// By the store's id.
    std::shared_ptr<Product> GetProductWithProductId(std::string_view productId) const;
    std::string GetProductKeyWithProductId(std::string_view productId) const;
    /// The price to show; empty for an unknown key.
    std::string GetPriceWithId(std::string_view key, bool showLocalCurrency) const;
    std::string GetIsoCodeWithId(std::string_view key) const;
    PurchaseType GetPurchaseTypeWithId(std::string_view key) const;

    /// Null buys nothing.
    void PurchaseProductWithId(const std::shared_ptr<Product>& product);
    void PurchaseProduct(const std::shared_ptr<Product>& product);
    void PurchaseProductWithQueue(const std::shared_ptr<Product>& product);
    /// Hands every owned non-consumable to the listeners again.
    void RestoreProduct();
    void Print() const;

    void OnInitialized(const std::vector<PurchasedProduct>& products) override;
    void OnInitializeFailed(InitPurchaseResult result) override;
    void OnPurchaseSuccess(const PurchasedProduct& product) override;
    void OnPurchaseFailed(const PurchasedProduct& product, PurchaseFailedReason reason) override;
    void OnRestored(bool isSuccess) override;

    /// Called from inside `OnPurchaseSuccess`: the store is not told until this listener answers.
    void HoldConfirmation(const PurchasedProduct& product);
    void GrantSaved(const PurchasedProduct& product);
    void GrantFailed(const PurchasedProduct& product);

private:
    /// A delivery whose listeners have not all answered.
    struct Granting {
        PurchasedProduct product;
        int holds = 0;
        bool heard = false;
        bool failed = false;
    };

    struct Listener {
        IPurchaseListener* listener;
        Lifetime lifetime;
    };

    void AddListener(IPurchaseListener* listener, Lifetime lifetime);
    /// Those that still exist, in order, copied so that they may register and leave while hearing.
    std::vector<IPurchaseListener*> Listeners();
    Routine Routine_InitializeProduct(OrderedMap<std::string, std::shared_ptr<Product>> products);
    void Deliver(const PurchasedProduct& product);
    Routine DeliverHeld();
    void Answer(const PurchasedProduct& product, bool saved);
    void FinishIfAnswered(const std::string& transactionId);
    void Confirm(const PurchasedProduct& product);
    void KeepForTheNextStart(const PurchasedProduct& product);

    Inject<ProductManager> _productMgr{this};
    Inject<BrainCloudSystem> _bcSystem{this};
    /// Keeps the granted transactions, in the same save as the goods.
    Inject<IInventory> _inventory{this};

    std::deque<std::shared_ptr<Product>> _queueWaitForProcessProduct;
    std::vector<Listener> _listeners;
    std::vector<PurchasedProduct> _held;
    /// The transactions handed to the listeners in this run, for when no inventory is bound.
    std::set<std::string, std::less<>> _delivered;
    std::map<std::string, Granting, std::less<>> _granting;
    /// Not granted in this run, and left to the store's delivery at the next start.
    std::set<std::string, std::less<>> _failed;
    bool _isInitialized = false;
    bool _deliveringHeld = false;
};

} // namespace plinkary

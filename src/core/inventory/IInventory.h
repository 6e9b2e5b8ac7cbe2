#pragma once

#include "core/inventory/GameItem.h"
#include "core/inventory/ItemFilter.h"
#include "foundation/Callback.h"
#include "foundation/collections/OrderedMap.h"

#include <optional>
#include <string_view>
#include <vector>

namespace plinkary {

class IInventory;

/// Why a quantity changes, such as `{"game_over"}`; empty when no reason is given. Only listeners read it.
struct InventoryUpdateSource {
    std::string Source;
};

/// By item id.
using ItemQuantityMap = OrderedMap<std::string, int>;

/// Hears the item with its new total, and the signed change.
using OnInventoryChanged = Callback<const InventoryItem&, int, const InventoryUpdateSource&>;

/// The quantities and the purchase ledger at one moment, to go back to when a change could not be saved.
struct InventoryState {
    ItemQuantityMap quantities;
    std::vector<std::string> grantedTransactions;
};

/// Writes an inventory to wherever it is kept.
class IInventorySaveAddon {
public:
    virtual ~IInventorySaveAddon() = default;
    /// False when the disk refused it; it is then written as soon as the disk takes it.
    virtual bool Save(IInventory& inventory) = 0;
};

/// How many of each item the player holds. Nothing is saved until `Save`. A change that makes no sense (an unknown
/// item, a negative quantity) is refused without an exception.
class IInventory {
public:
    using Source = InventoryUpdateSource;

    virtual ~IInventory() = default;

    /// False when the disk refused the save: what changed is then only in memory until the disk takes it.
    virtual bool Save() = 0;
    virtual void ReloadSaveData(std::shared_ptr<IInventorySaveAddon> addon) = 0;
    virtual const ItemQuantityMap& ItemQuantities() const = 0;
    /// From now on the inventory works on this map. Listeners stay, and are not told.
    virtual void SetDefaultItemsQuantity(std::shared_ptr<ItemQuantityMap> quantities) = 0;
    /// From now on the granted purchases are kept in this list, which is saved with the quantities.
    virtual void SetGrantedTransactions(std::shared_ptr<std::vector<std::string>> transactionIds) = 0;

    /// Whether a store purchase has been granted. The ledger is written by the same `Save` as the goods, so a purchase
    /// that the store delivers again after a crash is either granted and listed, or neither.
    virtual bool IsGranted(std::string_view transactionId) const = 0;
    /// Saved with the next `Save`, which is the one that keeps the goods of the grant.
    virtual void MarkGranted(const std::string& transactionId) = 0;
    /// The grant failed: the next `Save` forgets the entry, so that the store's next delivery grants it.
    virtual void UnmarkGranted(std::string_view transactionId) = 0;

    virtual InventoryState CurrentState() const = 0;
    /// Goes back to an earlier state; listeners hear of each quantity that changes. Nothing is saved.
    virtual void Restore(const InventoryState& state) = 0;

    /// The registration ends with the callback's owner.
    virtual void RegisterListener(OnInventoryChanged onInventoryChanged, ItemFilter filter) = 0;
    virtual void RemoveListener(const Lifetime& owner) = 0;

    /// Stops at the item's limit. A placeholder id adds the item that it stands for.
    virtual void Add(const std::string& itemId, int quantity, const Source& source = {}) = 0;
    virtual void Add(const std::shared_ptr<GameItem>& item, int quantity, const Source& source = {}) = 0;
    /// Stops at zero.
    virtual void Remove(const std::string& itemId, int quantity, const Source& source = {}) = 0;
    virtual void Remove(const std::shared_ptr<GameItem>& item, int quantity, const Source& source = {}) = 0;
    /// Only for an item that has an entry. Ignores the item's limit.
    virtual void Set(const std::string& itemId, int quantity, const Source& source = {}) = 0;
    virtual void Set(const std::shared_ptr<GameItem>& item, int quantity, const Source& source = {}) = 0;
    /// Removes the item's entry.
    virtual void Clear(const std::string& itemId, const Source& source = {}) = 0;
    virtual void Clear(const std::shared_ptr<GameItem>& item, const Source& source = {}) = 0;

    /// Nothing without an entry. `itemInfo` is null for an item that the catalogue has dropped.
    virtual std::optional<InventoryItem> GetItemWithId(const std::string& itemId) const = 0;
    virtual std::vector<InventoryItem> GetItemWithFilter(const ItemFilter& filter) const = 0;
    virtual std::vector<InventoryItem> GetAllItems() const = 0;
    virtual int GetItemQuantity(const std::string& itemId) const = 0;
    bool HasItem(const std::string& itemId) const { return GetItemQuantity(itemId) > 0; }
};

} // namespace plinkary

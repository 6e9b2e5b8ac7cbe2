/*
 * Declares an inventory that owns none of its data exclusively: catalogue, save addon, quantities
 * and purchase ledger are all held by shared pointer. The quantities and the ledger can be swapped
 * for ones inside a saved record, after which each change here is a change to that record. Writing
 * it out is a separate step, left to the addon.
 */
#pragma once

#include "core/inventory/IInventory.h"
#include "foundation/Signal.h"

namespace plinkary {

// A declaration is enough here, as the header only holds a pointer to it.
struct VirtualGoods;

/// The inventory over a catalogue and a live map of quantities, normally the one inside the saved record.
class Inventory final : public IInventory {
public:
    /// Starts empty, with nowhere to save to.
    explicit Inventory(std::shared_ptr<VirtualGoods> virtualGoods) : _virtualGoods(std::move(virtualGoods)) {}

    bool Save() override;
    void ReloadSaveData(std::shared_ptr<IInventorySaveAddon> addon) override { _saveAddon = std::move(addon); }
    // This is the live map, not a copy: later changes show in it, and the reference may dangle
    // once SetDefaultItemsQuantity swaps the map.
    const ItemQuantityMap& ItemQuantities() const override { return *_itemQuantityMap; }
    void SetDefaultItemsQuantity(std::shared_ptr<ItemQuantityMap> quantities) override;
    // Replaces the ledger without merging the old entries into the new list.
    void SetGrantedTransactions(std::shared_ptr<std::vector<std::string>> transactionIds) override {
        _grantedTransactions = std::move(transactionIds);
    }
    bool IsGranted(std::string_view transactionId) const override;
    void MarkGranted(const std::string& transactionId) override;
    void UnmarkGranted(std::string_view transactionId) override;

    // Copies both, so later changes do not touch the returned state.
    InventoryState CurrentState() const override { return {*_itemQuantityMap, *_grantedTransactions}; }
    void Restore(const InventoryState& state) override;

    void RegisterListener(OnInventoryChanged onInventoryChanged, ItemFilter filter) override;
    void RemoveListener(const Lifetime& owner) override { _listeners.Disconnect(owner); }

    void Add(const std::string& itemId, int quantity, const Source& source = {}) override;
    void Add(const std::shared_ptr<GameItem>& item, int quantity, const Source& source = {}) override;
    void Remove(const std::string& itemId, int quantity, const Source& source = {}) override;
    void Remove(const std::shared_ptr<GameItem>& item, int quantity, const Source& source = {}) override;
    void Set(const std::string& itemId, int quantity, const Source& source = {}) override;
    void Set(const std::shared_ptr<GameItem>& item, int quantity, const Source& source = {}) override;
    void Clear(const std::string& itemId, const Source& source = {}) override;
    void Clear(const std::shared_ptr<GameItem>& item, const Source& source = {}) override;

    std::optional<InventoryItem> GetItemWithId(const std::string& itemId) const override;
    std::vector<InventoryItem> GetItemWithFilter(const ItemFilter& filter) const override;
    std::vector<InventoryItem> GetAllItems() const override;
    int GetItemQuantity(const std::string& itemId) const override;

    /// Why a change was refused.
    Signal<const std::string&> OnError;

private:
    // Null for an id that is not in the catalogue, or when there is no catalogue.
    std::shared_ptr<GameItem> Find(const std::string& itemId) const;
    /// These report to `OnError` when they answer false.
    bool CheckItem(const std::shared_ptr<GameItem>& item) const;
    // An entry with quantity 0 passes; only a missing one is refused.
    bool CheckEntry(const std::string& itemId) const;
    // Always returns false, so that a check can report and fail in one expression.
    bool Refuse(const std::string& reason) const;
    // Writes the total as given, without limit or sign checks; callers must have done those.
    void Store(const std::string& itemId, int total, const Source& source);

    std::shared_ptr<VirtualGoods> _virtualGoods;
    // Null until ReloadSaveData is called.
    std::shared_ptr<IInventorySaveAddon> _saveAddon;
    // Starts as an empty map and not as null, so the inventory works before a record is attached.
    std::shared_ptr<ItemQuantityMap> _itemQuantityMap = std::make_shared<ItemQuantityMap>();
    std::shared_ptr<std::vector<std::string>> _grantedTransactions = std::make_shared<std::vector<std::string>>();
    // Carries the item with its new total, the signed change and the reason.
    Signal<const InventoryItem&, int, const Source&> _listeners;
};

} // namespace plinkary

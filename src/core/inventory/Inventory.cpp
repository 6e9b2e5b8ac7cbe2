/*
 * Keeps item totals in a shared map and tells listeners about each change. The overloads that take
 * an id look the item up and pass it on; the others check it, work out a new total and hand that
 * to Store, while Clear erases the entry itself. Refusals are mostly reported through OnError and
 * leave the map as it was. Add can create an entry, but Remove, Set and Clear need one to exist.
 */
#include "core/inventory/Inventory.h"

#include "core/inventory/InventoryHelper.h"
#include "core/inventory/ItemTables.h"

#include <algorithm>

namespace plinkary {

bool Inventory::Save() {
    // Without a save addon there is nothing to write, and that counts as success.
    return !_saveAddon || _saveAddon->Save(*this);
}

// Writes into the existing list and map and does not replace the pointers, so an attached record
// goes back to the earlier state too.
void Inventory::Restore(const InventoryState& state) {
    *_grantedTransactions = state.grantedTransactions;
    // Ids are collected first, because erasing from the map while looping over it would upset the
    // iteration.
    std::vector<std::string> gone;
    for (const auto& [itemId, quantity] : *_itemQuantityMap) {
        if (!state.quantities.contains(itemId)) {
            gone.push_back(itemId);
        }
    }
    for (const std::string& itemId : gone) {
        const int held = std::exchange((*_itemQuantityMap)[itemId], 0);
        _itemQuantityMap->erase(itemId);
        _listeners.Emit({Find(itemId), 0}, -held, {});
    }
    for (const auto& [itemId, quantity] : state.quantities) {
        // The check for an entry matters for a saved quantity of 0: GetItemQuantity also gives 0
        // for a missing item, so comparing numbers alone would not bring the entry back.
        if (!_itemQuantityMap->contains(itemId) || GetItemQuantity(itemId) != quantity) {
            Store(itemId, quantity, {});
        }
    }
}

// Totals in the previous map are not carried over. The pointer must not be null, since the other
// methods use it unchecked.
void Inventory::SetDefaultItemsQuantity(std::shared_ptr<ItemQuantityMap> quantities) {
    _itemQuantityMap = std::move(quantities);
}

bool Inventory::IsGranted(std::string_view transactionId) const {
    return std::ranges::find(*_grantedTransactions, transactionId) != _grantedTransactions->end();
}

void Inventory::MarkGranted(const std::string& transactionId) {
    // An empty id is never listed, so IsGranted cannot match one purchase without an id to
    // another.
    if (!transactionId.empty() && !IsGranted(transactionId)) {
        _grantedTransactions->push_back(transactionId);
    }
}

void Inventory::UnmarkGranted(std::string_view transactionId) {
    std::erase(*_grantedTransactions, transactionId);
}

void Inventory::RegisterListener(OnInventoryChanged onInventoryChanged, ItemFilter filter) {
    const auto notify = [onInventoryChanged, filter](const InventoryItem& item, int delta, const Source& source) {
        // An item the catalogue does not know has no `itemInfo` to filter on, so its changes reach
        // no listener registered here.
        if (item.itemInfo && filter(*item.itemInfo)) {
            onInventoryChanged(item, delta, source);
        }
    };
    // Connected under the callback's own owner, which is what lets RemoveListener find the
    // wrapper.
    _listeners.Connect(onInventoryChanged.GetOwner(), notify);
}

void Inventory::Add(const std::string& itemId, int quantity, const Source& source) {
    Add(Find(itemId), quantity, source);
}

void Inventory::Add(const std::shared_ptr<GameItem>& item, int quantity, const Source& source) {
    // Checked before a placeholder is translated, so the placeholder itself must be in the
    // catalogue.
    if (!CheckItem(item)) {
        return;
    }
    if (quantity < 0) {
        OnError.Emit("Cant add negative quantity!!!");
        return;
    }
    // Quantities are kept under the real id, so no entry is made for a placeholder.
    const std::string key = InventoryHelper::GetRealItemId(item->id);
    const int held = GetItemQuantity(key);
    if (item->IsFull(held)) {
        OnError.Emit(fmt::format("item {} had reach limited {}/{}", key, held, item->limitQuantity));
    }
    // For an ordinary item with a limit of 10 and 8 held, adding 5 stores 10 and listeners hear a
    // change of 2. A full item also gets here: its total stays and listeners hear a change of 0.
    Store(key, held + item->QuantityThatFits(quantity, held), source);
}

void Inventory::Remove(const std::string& itemId, int quantity, const Source& source) {
    Remove(Find(itemId), quantity, source);
}

void Inventory::Remove(const std::shared_ptr<GameItem>& item, int quantity, const Source& source) {
    if (!CheckItem(item)) {
        return;
    }
    if (quantity <= 0) {
        Log::Info("Cant remove zero or negative quantity!!!");
    } else if (CheckEntry(item->id)) {
        // Taking the larger value first keeps the result from going below zero: 7 less 5 leaves 2,
        // and 3 less 5 gives 5 - 5 = 0. The entry stays at 0, so a later Set still works.
        Store(item->id, std::max(GetItemQuantity(item->id), quantity) - quantity, source);
    }
}

void Inventory::Set(const std::string& itemId, int quantity, const Source& source) {
    Set(Find(itemId), quantity, source);
}

void Inventory::Set(const std::shared_ptr<GameItem>& item, int quantity, const Source& source) {
    if (!CheckItem(item)) {
        return;
    }
    if (quantity < 0) {
        OnError.Emit("Cant set negative quantity!!!");
    } else if (CheckEntry(item->id)) {
        Store(item->id, quantity, source);
    }
}

void Inventory::Clear(const std::string& itemId, const Source& source) {
    Clear(Find(itemId), source);
}

void Inventory::Clear(const std::shared_ptr<GameItem>& item, const Source& source) {
    if (CheckItem(item) && CheckEntry(item->id)) {
        // Read before the erase, since listeners are told the whole amount as a negative change.
        const int held = GetItemQuantity(item->id);
        _itemQuantityMap->erase(item->id);
        _listeners.Emit({Find(item->id), 0}, -held, source);
    }
}

std::optional<InventoryItem> Inventory::GetItemWithId(const std::string& itemId) const {
    if (!_itemQuantityMap->contains(itemId)) {
        return std::nullopt;
    }
    // Without a catalogue the caller gets a blank item, not null; with one, an unknown id gives
    // null.
    return InventoryItem{_virtualGoods ? Find(itemId) : std::make_shared<GameItem>(), GetItemQuantity(itemId)};
}

std::vector<InventoryItem> Inventory::GetItemWithFilter(const ItemFilter& filter) const {
    std::vector<InventoryItem> items = GetAllItems();
    // The null test must come first, because the filter takes a reference to the item.
    std::erase_if(items, [&](const InventoryItem& item) { return !item.itemInfo || !filter(*item.itemInfo); });
    return items;
}

// Entries that have dropped to 0 are included.
std::vector<InventoryItem> Inventory::GetAllItems() const {
    std::vector<InventoryItem> items;
    for (const auto& [itemId, quantity] : *_itemQuantityMap) {
        items.push_back({Find(itemId), quantity});
    }
    return items;
}

int Inventory::GetItemQuantity(const std::string& itemId) const {
    const auto entry = _itemQuantityMap->find(itemId);
    return entry == _itemQuantityMap->end() ? 0 : entry->second;
}

std::shared_ptr<GameItem> Inventory::Find(const std::string& itemId) const {
    return _virtualGoods ? _virtualGoods->Get(itemId) : nullptr;
}

bool Inventory::CheckItem(const std::shared_ptr<GameItem>& item) const {
    if (!item) {
        return Refuse("Item cant be NULL");
    }
    if (!_virtualGoods) {
        return Refuse("Database had not been added!!!");
    }
    const auto listed = Find(item->id);
    if (!listed) {
        return Refuse(fmt::format("Database not contains item {}!!!", item->id));
    }
    // Full at 0 means that none may ever be held. The catalogue's own item is asked, not the one
    // passed in.
    if (listed->IsFull(0)) {
        return Refuse(fmt::format("Item {} had limited quantity of 0!!!", item->id));
    }
    return true;
}

bool Inventory::CheckEntry(const std::string& itemId) const {
    return _itemQuantityMap->contains(itemId) || Refuse(fmt::format("Item {} doens't existed", itemId));
}

bool Inventory::Refuse(const std::string& reason) const {
    OnError.Emit(reason);
    return false;
}

void Inventory::Store(const std::string& itemId, int total, const Source& source) {
    // The new total is in the map before listeners run, so one that reads the inventory sees it.
    // Going from 3 to 5 sends a total of 5 and a change of 2.
    const int before = std::exchange((*_itemQuantityMap)[itemId], total);
    _listeners.Emit({Find(itemId), total}, total - before, source);
}

} // namespace plinkary

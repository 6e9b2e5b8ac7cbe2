/*
 * Connects an inventory to a saved record, so that both use the same quantities and ledger.
 */
#include "core/inventory/UserInventory.h"

#include "core/saves/GameData.h"

namespace plinkary {
namespace {

class InventorySaveAddon final : public IInventorySaveAddon {
public:
    explicit InventorySaveAddon(std::shared_ptr<UserInventory> record) : _userInventory(std::move(record)) {}

    // The argument is not needed: the inventory has already changed the record's own map, so there
    // is nothing to copy.
    bool Save(IInventory&) override { return _userInventory->Save(); }

private:
    std::shared_ptr<UserInventory> _userInventory;
};

} // namespace

void UserInventoryExtensions::Attach(IInventory& inventory, const std::shared_ptr<UserInventory>& record) {
    inventory.ReloadSaveData(std::make_shared<InventorySaveAddon>(record));
    // The pointer aims at a member but shares ownership of the whole record, which therefore lives
    // as long as the inventory uses its map.
    inventory.SetDefaultItemsQuantity({record, &record->inventoryQuantities});
    inventory.SetGrantedTransactions({record, &record->grantedTransactions});
}

void UserInventoryExtensions::Load(IInventory& inventory, const GameData& gameData) {
    // With an empty record the inventory stays attached to whatever it used before.
    if (const auto record = gameData.GetProfileData<UserInventory>(); !record->inventoryQuantities.empty()) {
        Attach(inventory, record);
    }
}

} // namespace plinkary

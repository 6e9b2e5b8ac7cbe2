#pragma once

#include "core/inventory/IInventory.h"
#include "core/saves/IProfileData.h"

namespace plinkary {

class GameData;

/// The saved quantities. The inventory works directly on this record's map.
struct UserInventory final : IProfileData {
    PV_RECORD(UserInventory, (IProfileData), claimedGifts, inventoryQuantities, deltaVersion, grantedTransactions)

    bool Contains(const std::string& itemId) const { return inventoryQuantities.contains(itemId); }

    std::vector<std::string> claimedGifts;
    ItemQuantityMap inventoryQuantities;
    /// The version of the backend's "inventory_delta" already applied; 0 until this device has created it.
    int deltaVersion = 0;
    /// The store transactions whose goods are in `inventoryQuantities`, so that a redelivery grants nothing again.
    std::vector<std::string> grantedTransactions;
};

/// The backend's "inventory_delta": amounts to add to the player's quantities.
struct UserInventoryDelta {
    PV_RECORD(UserInventoryDelta, (), inventoryDeltaValues)

    ItemQuantityMap inventoryDeltaValues;
};

namespace UserInventoryExtensions {

/// Makes the inventory work on this record and save to it.
void Attach(IInventory& inventory, const std::shared_ptr<UserInventory>& record);
/// After a login: attaches the current profile's record, unless that holds no quantities.
void Load(IInventory& inventory, const GameData& gameData);

} // namespace UserInventoryExtensions

} // namespace plinkary

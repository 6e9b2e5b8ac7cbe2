/*
 * Creates the inventory, attaches the saved record, adds gifts the profile has not claimed, and
 * binds the result for the rest of the program. Gifts and claims both land in that record, so one
 * save keeps them together.
 */
#include "core/inventory/InitializeInventoryJob.h"

#include "core/config/PVGameDatabase.h"
#include "core/inventory/Inventory.h"
#include "core/inventory/ItemTables.h"
#include "core/inventory/UserInventory.h"
#include "core/saves/GameData.h"

#include <algorithm>

namespace plinkary {
namespace {

/// Whether there were any.
bool GrantUnclaimedGifts(const StartingInventoryConfig& gifts, std::vector<std::string>& claimed,
                         IInventory& inventory) {
    const std::size_t claimedBefore = claimed.size();
    for (const auto& gift : gifts.items) {
        // The list grows during the loop, so an id that appears twice in the config is granted
        // once.
        if (std::ranges::find(claimed, gift.id) != claimed.end()) {
            continue;
        }
        // The claim does not depend on the items: a gift counts as claimed even if the inventory
        // refuses some of them.
        claimed.push_back(gift.id);
        for (const InventoryItem& item : gift.items) {
            inventory.Add(item.itemInfo, item.quantity);
        }
    }
    return claimed.size() > claimedBefore;
}

} // namespace

void InitializeInventoryJob::Execute() {
    const auto record = _gameData->GetProfileData<UserInventory>();
    const auto inventory = std::make_shared<Inventory>(_database->Get<VirtualGoods>());
    // Must come before the gifts: attaching swaps the quantity map, and anything added earlier
    // would stay behind in the old one.
    UserInventoryExtensions::Attach(*inventory, record);
    if (GrantUnclaimedGifts(*_database->Get<StartingInventoryConfig>(), record->claimedGifts, *inventory)) {
        inventory->Save();
    }
    Container::Global().Bind<IInventory>(inventory);
}

} // namespace plinkary

/*
 * Gives inventory tests a private copy of the game's tables and a way to start the game again on
 * the same saves. A test edits a table through Table, calls Restart so that the start-up jobs run
 * against it, then reads the outcome through Items and Held.
 */
#pragma once

#include "app/ConfigTables.h"
#include "core/config/PVGameDatabase.h"
#include "core/exchange/InitializeExchangeBundleJob.h"
#include "core/inventory/InitializeInventoryJob.h"
#include "core/inventory/Inventory.h"
#include "core/inventory/ItemTables.h"
#include "engine/storage/Folders.h"
#include "foundation/files/Files.h"
#include "support/game/SavedGameTest.h"

namespace plinkary {

/// The game's own tables, with no starting gifts and with "ticket", an item limited to three.
class InventoryFixture : public SavedGameTest, public Owner {
protected:
    InventoryFixture() {
        // The tables are edited and bound before Restart, so the first run of the start-up jobs
        // already comes after these changes.
        const auto ticket = Table<VirtualGoods>().virtualGoods.emplace_back(std::make_shared<GameItem>());
        ticket->id = "ticket";
        ticket->isLimited = true;
        ticket->limitQuantity = 3;
        Table<StartingInventoryConfig>().items.clear();
        Container::Global().Bind<PVGameDatabase>(database);
        Restart();
    }

    static void Restart() {
        Reload();
        std::make_shared<InitializeInventoryJob>()->Run();
        std::make_shared<InitializeExchangeBundleJob>()->Run();
    }

    template <class T>
    T& Table() {
        return *database->Get<T>();
    }
    std::shared_ptr<GameItem> Item(std::string_view id) { return Table<VirtualGoods>().Get(id); }
    static Inventory& Items() { return dynamic_cast<Inventory&>(Container::Global().Resolve<IInventory>()); }
    static int Held(const std::string& id) { return Items().GetItemQuantity(id); }

    // Initialised before the constructor's body runs, which is why Table works there. Each test
    // reads its own copy, so edits don't reach the next test.
    const std::shared_ptr<PVGameDatabase> database = PVGameDatabase::ReadBuiltIn(
        GameDatabaseSchema(), Files::Read(Folders::ReadOnlyData() / "database" / "PVGameDatabase.json"));
};

} // namespace plinkary

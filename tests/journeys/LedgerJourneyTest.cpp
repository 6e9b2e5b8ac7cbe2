#include "core/inventory/GameItem.h"
#include "core/inventory/IInventory.h"
#include "core/player/UserBonus.h"
#include "core/saves/GameData.h"
#include "engine/storage/FailedWrites.h"
#include "foundation/files/TemporaryFolder.h"
#include "foundation/json/Json.h"
#include "support/ChildProcess.h"
#include "support/FullDisk.h"
#include "support/game/GameTest.h"

namespace plinkary {
namespace {

class LedgerJourneyTest : public GameTest {};

// The kill check reads the saved ledger before the next start has run a frame. Goods written together with their mark
// that reached only the journal, as a kill or a full disk just after it leaves them, land at that start: the saved
// ledger must count them already, or the check sees the start add them.
TEST_F(LedgerJourneyTest, TheSavedLedgerCountsWhatTheNextStartFinishesFromTheJournal) {
    StartAsGuest();
    auto& inventory = Service<IInventory>();
    const int coins = inventory.GetItemQuantity(ItemId::Coins);
    {
        const Files::ScopedFault full = FullDisk();
        FailedWrites::Together together;
        inventory.Add(ItemId::Coins, 100);
        inventory.Save();
        const auto mark = Service<GameData>().GetProfileData<UserBonus>();
        mark->freeCoins.lastCollect = DateTime(2027, 3, 10, 12, 0, 0, DateTimeKind::Utc);
        mark->Save();
        ASSERT_TRUE(together.Commit()) << "the journal holds them";
        FailedWrites::Get().WaitForWrites();
    }

    const TemporaryFolder logs;
    ChildProcess next("plinkary-drive", {"--data-dir", options.dataDir.string()}, logs.Path() / "next.log");
    ASSERT_TRUE(next.WriteLine("ledger"));
    const Json saved = ParseJson(next.ReadLine().value_or("{}")).value("saved", Json());
    ASSERT_TRUE(saved.is_object());
    EXPECT_EQ(saved["items"][ItemId::Coins], coins + 100);
}

} // namespace
} // namespace plinkary

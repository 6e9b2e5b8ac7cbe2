#include "core/exchange/Grant.h"
#include "core/inventory/InventoryFixture.h"
#include "core/player/UserBonus.h"
#include "engine/storage/FailedWrites.h"
#include "foundation/text/Strings.h"
#include "support/FullDisk.h"
#include "support/KilledGame.h"

#include <cerrno>

namespace plinkary {
namespace {

class GrantTest : public InventoryFixture {
protected:
    static std::shared_ptr<UserBonus> Mark() { return Saves().GetProfileData<UserBonus>(); }
    static bool Marked() { return Mark()->freeCoins.lastCollect != DateTime(); }

    /// Pays a star and marks it paid, in one grant.
    static bool Pay() {
        Grant grant(Items());
        grant.Touch(Mark());
        Items().Add("star", 1);
        Mark()->freeCoins.lastCollect = DateTime(2026, 5, 1);
        return grant.Save();
    }

    /// Takes the star and its mark back, and lets both reach the disk.
    static void Undo() {
        Grant undo(Items());
        undo.Touch(Mark());
        Items().Remove("star", 1);
        Mark()->freeCoins.lastCollect = DateTime();
        ASSERT_TRUE(undo.Save());
        FailedWrites::Get().WaitForSyncs();
    }
};

// The journal holds the grant before either file goes in place, so a full disk that then refuses either one loses
// nothing: what was refused is kept and tried again, and until both are in place a kill is finished from the journal.
TEST_F(GrantTest, AGrantTheDiskRefusesOnceItsJournalHoldsItIsKeptAndLandsWhole) {
    for (const std::string_view refused : {"", "UserInventory", "UserBonus"}) {
        for (const bool killed : {false, true}) {
            SCOPED_TRACE(fmt::format("{} refused, {}", refused.empty() ? "every file" : refused,
                                     killed ? "killed while full" : "room again"));
            {
                const Files::ScopedFault fault(
                    [refused](Files::Operation step, const std::filesystem::path& file) {
                        const std::string name = file.filename().string();
                        return step != Files::Operation::Read && name != journalFile && Contains(name, refused);
                    },
                    ENOSPC);
                EXPECT_TRUE(Pay());
                FailedWrites::Get().WaitForWrites();
                RunFrame();
                FailedWrites::Get().Retry();
                RunFrame();
                EXPECT_TRUE(FailedWrites::Get().HasKept());
                if (killed) {
                    FailedWrites::Get().LoseKept();
                }
            }
            if (!killed) {
                FailedWrites::Get().Retry();
                EXPECT_FALSE(FailedWrites::Get().HasKept());
            }
            Restart();
            EXPECT_EQ(Held("star"), 1);
            EXPECT_TRUE(Marked());
            Undo();
        }
    }

    // Alone, the goods go through the journal too, and a kill while the disk is full still keeps them.
    {
        const auto fault = FullDisk();
        Grant grant(Items());
        Items().Add("star", 1);
        EXPECT_TRUE(grant.Save());
        FailedWrites::Get().WaitForWrites();
        RunFrame();
        EXPECT_TRUE(FailedWrites::Get().HasKept());
        FailedWrites::Get().LoseKept();
    }
    Restart();
    EXPECT_EQ(Held("star"), 1);
    Undo();

    // Where the journal cannot hold them, they go in place in the frame, and a refusal takes them back, on the disk
    // too.
    {
        const auto fault = FullDiskWithoutJournal();
        Grant grant(Items());
        Items().Add("star", 1);
        EXPECT_FALSE(grant.Save());
        EXPECT_EQ(Held("star"), 0);
    }
    FailedWrites::Get().Retry();
    Restart();
    EXPECT_EQ(Held("star"), 0);
}

// A round saves its challenge points off the main thread, into a record that a grant has just marked: on a full disk
// that refused the grant after its journal took it, the journal must still hold the mark, or a kill lands the goods
// without it and the reward is due again.
TEST_F(GrantTest, AGrantTheDiskRefusedStaysWholeThroughASaveOfItsMarkOffTheMainThread) {
    {
        const auto fault = FullDisk();
        ASSERT_TRUE(Pay());
        FailedWrites::Get().WaitForWrites();
        Saves().SaveProfileDataInBackground(*Mark());
        Saves().FlushSaves();
        ASSERT_TRUE(FailedWrites::Get().HasKept());
        FailedWrites::Get().LoseKept();
    }
    Restart();
    EXPECT_EQ(Held("star"), 1);
    EXPECT_TRUE(Marked());
}

// The game is killed at each step of the grant's writes in turn, or the disk fills at that step and the game is killed
// while it is still full: every step comes once the journal holds the grant, so the next start finds the star with its
// mark.
TEST_F(GrantTest, AKillAtAnyStepOfItsSavesLeavesTheGoodsWithTheirMark) {
    enum class Stop { Killed, Filled };
    for (const Stop stop : {Stop::Killed, Stop::Filled}) {
        bool finished = false;
        for (int step = 1; !finished; ++step) {
            SCOPED_TRACE(fmt::format("{} at step {}", stop == Stop::Killed ? "killed" : "filled", step));
            const bool ranToTheEnd = RunAndKill([&] {
                int steps = 0;
                const Files::ScopedFault fault(
                    [&](Files::Operation operation, const std::filesystem::path& file) {
                        if (operation == Files::Operation::Read || file.filename() == journalFile) {
                            return false;
                        }
                        if (++steps == step && stop == Stop::Killed) {
                            raise(SIGKILL);
                        }
                        return stop == Stop::Filled && steps >= step;
                    },
                    ENOSPC);
                [[maybe_unused]] const bool paid = Pay();
                // The steps come on the writing thread, while the files wait.
                FailedWrites::Get().WaitForWrites();
                if (stop == Stop::Filled) {
                    raise(SIGKILL);
                }
            });
            finished = stop == Stop::Killed ? ranToTheEnd : step > 40;
            Restart();
            ASSERT_EQ(Held("star"), 1);
            ASSERT_TRUE(Marked());
            Undo();
        }
    }
}

// A grant, then a save of the goods without one: a byte damaged in either half of the journal brings back nothing
// older.
TEST_F(GrantTest, ADamagedJournalAtRestFinishesNothingOverNewerSaves) {
    ASSERT_TRUE(Pay());
    Items().Add("star", 1);
    ASSERT_TRUE(Items().Save());
    FailedWrites::Get().WaitForSyncs();
    const std::filesystem::path journal = Folders::PersistentData() / journalFile;
    const std::string bytes = Files::Read(journal);
    for (const std::size_t half : {0, 1}) {
        SCOPED_TRACE(fmt::format("half {}", half));
        std::string damaged = bytes;
        // Inside the digest of the half.
        damaged.at(half * FailedWrites::journalHalfSize + 20) ^= 0x40;
        Files::WriteAtomically(journal, damaged);
        Restart();
        EXPECT_EQ(Held("star"), 2);
        EXPECT_TRUE(Marked());
    }
}

} // namespace
} // namespace plinkary

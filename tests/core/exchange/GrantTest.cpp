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
};

// Whichever of the two files the disk refuses, the other must not reach it alone, now or when the disk takes writes.
TEST_F(GrantTest, TheGoodsAndTheirMarkLandTogetherOrNeitherIsKept) {
    for (const std::string_view refused : {"", "UserInventory", "UserBonus"}) {
        SCOPED_TRACE(refused.empty() ? "every file" : refused);
        {
            const Files::ScopedFault fault(
                [refused](Files::Operation step, const std::filesystem::path& file) {
                    return step != Files::Operation::Read && Contains(file.filename().string(), refused);
                },
                ENOSPC);
            EXPECT_FALSE(Pay());
            EXPECT_EQ(Held("star"), 0);
            EXPECT_FALSE(Marked());
            FailedWrites::Get().Retry();
        }
        FailedWrites::Get().Retry();
        EXPECT_FALSE(FailedWrites::Get().HasKept());
        Restart();
        EXPECT_EQ(Held("star"), 0);
        EXPECT_FALSE(Marked());
    }
    EXPECT_TRUE(Pay());
    Restart();
    EXPECT_EQ(Held("star"), 1);
    EXPECT_TRUE(Marked());
}

// The game is killed at each step of the grant's writes in turn, or the disk fills at that step and the game is killed
// while it is still full: the next start finds the star with its mark, or neither, and a claim still due pays once.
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
                if (stop == Stop::Filled) {
                    raise(SIGKILL);
                }
            });
            finished = stop == Stop::Killed ? ranToTheEnd : step > 40;
            Restart();
            ASSERT_EQ(Held("star"), Marked() ? 1 : 0);
            if (!Marked()) {
                ASSERT_TRUE(Pay());
                Restart();
                ASSERT_EQ(Held("star"), 1);
            }
            Grant undo(Items());
            undo.Touch(Mark());
            Items().Remove("star", 1);
            Mark()->freeCoins.lastCollect = DateTime();
            ASSERT_TRUE(undo.Save());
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

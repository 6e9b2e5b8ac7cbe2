#include "core/exchange/Grant.h"
#include "core/inventory/InventoryFixture.h"
#include "core/player/UserBonus.h"
#include "engine/storage/FailedWrites.h"
#include "foundation/text/Strings.h"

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

} // namespace
} // namespace plinkary

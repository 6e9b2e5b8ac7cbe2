#include "core/exchange/Grant.h"
#include "core/inventory/InventoryFixture.h"
#include "core/player/UserProfile.h"
#include "core/state/Locator.h"
#include "matches/ranks/Ranks.h"
#include "matches/ranks/UserExperienceHandler.h"
#include "support/FullDisk.h"
#include "support/KilledGame.h"

namespace plinkary {
namespace {

class HeldExperienceTest : public InventoryFixture {
protected:
    HeldExperienceTest() {
        Table<Ranks>().GenerateAllXpRequired();
        Locator<PVGameDatabase>::Set(database);
    }

    static UserProfile& Player() { return *Saves().GetProfileData<UserProfile>(); }
    static float TotalXp() { return Player().profile->userExperience.totalXp; }

    /// Awards a versus round as the rank screen does, and answers what it added.
    float Award() {
        UserExperienceHandler::SetExpType(ExperienceType::Versus);
        Grant grant(Items());
        grant.Touch(Saves().GetProfileData<UserProfile>());
        const float awarded = UserExperienceHandler::Process(Table<Ranks>(), Player(), Items());
        if (!grant.Save()) {
            UserExperienceHandler::HoldBack(awarded);
            return 0;
        }
        UserExperienceHandler::Landed();
        return awarded;
    }
};

// Refused by a full disk, and the game killed before there is room: the next start adds the award to the next one,
// once, since the hold died with the process that made it.
TEST_F(HeldExperienceTest, AnAwardTheDiskRefusedIsAddedOnceAfterTheGameIsKilled) {
    const float round = Table<Ranks>().GetExperienceBasedOnType(ExperienceType::Versus);
    ASSERT_GT(round, 0);
    ASSERT_EQ(Award(), round);
    RunAndKill([this] {
        const auto fault = FullDiskWithoutJournal(".held-experience");
        Award();
        raise(SIGKILL);
    });

    Restart();
    EXPECT_EQ(TotalXp(), round);
    EXPECT_EQ(Award(), 2 * round);
    Restart();
    EXPECT_EQ(TotalXp(), 3 * round);
    EXPECT_EQ(Award(), round);
}

} // namespace
} // namespace plinkary

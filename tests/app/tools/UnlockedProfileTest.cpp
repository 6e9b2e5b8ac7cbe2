/*
 * Calls UnlockEverything on a running game and reads the result back from profile data, item
 * tables and the menu's own text. One case reboots first, so what it reads has to have been saved;
 * another leaves the menu open, so the rank has to refresh in place. The last case boots without a
 * login and expects an exception.
 */
#include "app/tools/UnlockedProfile.h"

#include "core/config/PVGameDatabase.h"
#include "core/inventory/GameItem.h"
#include "core/inventory/ItemTables.h"
#include "core/saves/GameData.h"
#include "matches/ranks/Ranks.h"
#include "progression/story/UserStoryModeModel.h"
#include "support/game/LoggedInTest.h"

namespace plinkary {
namespace {

class UnlockedProfileTest : public LoggedInTest {};

TEST_F(UnlockedProfileTest, UnlocksWhatANewPlayerLacksAndKeepsItThroughAReboot) {
    UnlockEverything();
    Reboot();

    const auto& profile = *Service<GameData>().GetProfileData<UserProfile>()->profile;
    // maxRank is an exclusive bound: with a maxRank of 50 the profile stands at 49.
    EXPECT_EQ(profile.userExperience.currentRank, Table<Ranks>().maxRank - 1);
    const auto story = Service<GameData>().GetProfileData<UserStoryModeModel>();
    ASSERT_FALSE(story->LevelInfoIds.empty());
    // With 10 levels the current index is 9. An empty list would turn this into a comparison with
    // -1, so the assertion above stops the test first.
    EXPECT_EQ(story->CurrentLevelIndex(), std::ssize(story->LevelInfoIds) - 1);

    int frames = 0;
    for (const auto& item : Table<VirtualGoods>().virtualGoods) {
        // A match adds 1 through bool to int; the total shows that the loop met frames at all.
        frames += item->IsMatchAnyOfTags({ItemTagCode::Frame});
        if (item->IsMatchAnyOfTags({ItemTagCode::Frame, ItemTagCode::Avatar, ItemTagCode::Badge})) {
            EXPECT_TRUE(Items().HasItem(item->id)) << item->id;
        }
    }
    EXPECT_GT(frames, 0);
    EXPECT_GE(Items().GetItemQuantity(ItemId::Coins), 100000);
    EXPECT_FALSE(Items().HasItem(ItemId::RemoveAds)) << "the ads stay, to be played through";
}

class UnlockedProfileOnTheMenuTest : public GameTest {};

TEST_F(UnlockedProfileOnTheMenuTest, AMenuInViewShowsTheNewRankWithoutAReboot) {
    StartAsGuest();
    ASSERT_FALSE(TextsOf("avatarRank").empty());
    EXPECT_EQ(TextsOf("avatarRank").front(), "1");
    UnlockEverything();
    const std::string rank = std::to_string(Service<PVGameDatabase>().Get<Ranks>()->maxRank - 1);
    WaitFor("the header to show the new rank", [&] {
        const std::vector<std::string> shown = TextsOf("avatarRank");
        return !shown.empty() && shown.front() == rank;
    });
    ExpectMenu();
}

class UnlockedProfileBeforeSignInTest : public GameTest {};

TEST_F(UnlockedProfileBeforeSignInTest, SaysThatNoOneHasSignedIn) {
    Boot();
    EXPECT_THROW(UnlockEverything(), std::runtime_error);
}

} // namespace
} // namespace plinkary

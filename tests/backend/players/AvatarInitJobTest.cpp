#include "core/player/UserProfile.h"
#include "support/game/OnlineGameTest.h"

namespace plinkary {
namespace {

using AvatarInitTest = OnlineGameTest;

TEST_F(AvatarInitTest, FillsOnlyWhatTheProfileLacks) {
    Boot();
    EXPECT_EQ(Me().AvatarImageId, "AvatarImage_Anonymous");

    Me() = {.socialId = "12", .AvatarFrameId = "AvatarFrame_Sky", .AvatarFrameEvolutionStep = 0};
    Saved<UserProfile>().Save();
    Reboot();
    EXPECT_EQ(Me().AvatarImageId, "AvatarImage_Facebook");
    EXPECT_EQ(Me().AvatarFrameId, "AvatarFrame_Sky");
    EXPECT_EQ(Me().AvatarBadgeId, "AvatarBadge_None");
    EXPECT_EQ(Me().AvatarFrameEvolutionStep, 1);
    EXPECT_EQ(Me().CountryCode, "us");
}

} // namespace
} // namespace plinkary

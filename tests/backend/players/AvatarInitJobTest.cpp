/*
 * Checks that start-up completes a profile's avatar and country, and uploads the profile only if
 * that changed something. Each case edits the profile, saves it and reboots, as the work is done
 * during start-up.
 */
#include "core/player/UserProfile.h"
#include "support/TestLog.h"
#include "support/game/OnlineGameTest.h"

namespace plinkary {
namespace {

using AvatarInitTest = OnlineGameTest;

TEST_F(AvatarInitTest, FillsOnlyWhatTheProfileLacks) {
    Boot();
    EXPECT_EQ(Me().AvatarImageId, "AvatarImage_Anonymous");

    // The social id decides the image, the frame is already chosen and must stay, and step 0
    // counts as missing.
    Me() = {.socialId = "12", .AvatarFrameId = "AvatarFrame_Sky", .AvatarFrameEvolutionStep = 0};
    Saved<UserProfile>().Save();
    Reboot();
    EXPECT_EQ(Me().AvatarImageId, "AvatarImage_Facebook");
    EXPECT_EQ(Me().AvatarFrameId, "AvatarFrame_Sky");
    EXPECT_EQ(Me().AvatarBadgeId, "AvatarBadge_None");
    EXPECT_EQ(Me().AvatarFrameEvolutionStep, 1);
    EXPECT_EQ(Me().CountryCode, "us");
}

TEST_F(AvatarInitTest, UploadsOnlyWhatItHasChanged) {
    // Without a login, start-up sends nothing else to the cloud.
    Boot();
    const auto uploadsAtNextStart = [this](int frameStep) {
        Me().AvatarFrameEvolutionStep = frameStep;
        Saved<UserProfile>().Save();
        const auto profileUploads = [] {
            return std::ranges::count(TestLog::Entries(), "Request: UpdateSingleton", &LogEntry::message);
        };
        // The log still holds earlier uploads, so the difference is what counts.
        const auto before = profileUploads();
        Reboot();
        return profileUploads() - before;
    };

    EXPECT_EQ(uploadsAtNextStart(0), 1);
    EXPECT_EQ(Me().AvatarFrameEvolutionStep, 1);
    EXPECT_EQ(uploadsAtNextStart(1), 0) << "every part is set and the country is stored";
    // Step 2 is valid and is not set back to 1.
    EXPECT_EQ(uploadsAtNextStart(2), 0);
}

} // namespace
} // namespace plinkary

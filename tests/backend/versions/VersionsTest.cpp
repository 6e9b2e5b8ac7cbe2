/*
 * Checks two ways of comparing version texts and the dialog that holds an outdated app.
 * PV::Version needs a readable leading number and answers false to comparisons with unreadable
 * text, while DottedVersion counts missing numbers as zero.
 */
#include "backend/versions/ForceUpdateConfig.h"
#include "backend/versions/ForceUpdateSystem.h"
#include "backend/versions/Version.h"
#include "core/config/PVGameDatabase.h"
#include "core/startup/Runner.h"
#include "engine/device/Device.h"
#include "support/game/GameTest.h"

#include <gmock/gmock.h>

namespace plinkary {
namespace {

TEST(MultiplayerVersion, IsReadFromTheStartOfAText) {
    const std::pair<const char*, const char*> cases[] = {
        {"1.2.3-beta", "1.2.3"}, {"1.2.3.4", "1.2.3"}, {"7", "7.0.0"}, {"10.4.x", "10.4.0"},
        {"v1", "none"},          {" 1", "none"},       {"", "none"},   {"1.99999999999", "none"},
    };
    // Once the first number is read, missing or unreadable parts count as 0, so "10.4.x" gives
    // 10.4.0. A part as large as 99999999999 makes the whole text unreadable instead.
    for (const auto& [text, expected] : cases) {
        const auto version = PV::Version::TryParse(text);
        EXPECT_EQ(version ? version->ToString() : "none", expected) << text;
    }
    EXPECT_THAT([] { PV::Version::Parse("1.2", true); },
                testing::ThrowsMessage<std::invalid_argument>(testing::HasSubstr("no patch version")));
}

TEST(MultiplayerVersion, AnUnreadableTextIsNeitherOlderNorNewerNorEqual) {
    EXPECT_TRUE(PV::Version::Greater("1.10", "1.9.9"));
    EXPECT_FALSE(PV::Version::GreaterOrEqual("1.3", "abc"));
    EXPECT_FALSE(PV::Version::LessOrEqual("1.3", "abc"));
    // Even the same text is not equal to itself when it cannot be read.
    EXPECT_FALSE(PV::Version::Equals("abc", "abc"));
}

TEST(DottedVersion, ComparesNumberByNumberWithZeroForWhatIsMissing) {
    EXPECT_TRUE(DottedVersion("1.2") == DottedVersion("1.2.0"));
    EXPECT_TRUE(DottedVersion("") == DottedVersion("0"));
    EXPECT_TRUE(DottedVersion("0.9") < DottedVersion("0.10"));
    // The third part, "3-beta", must not count as 3, or 1.2.3 would come out above 1.2.1.
    EXPECT_TRUE(DottedVersion("1.2.3-beta") < DottedVersion("1.2.1"));
}

using ForceUpdateTest = GameTest;

TEST_F(ForceUpdateTest, AnOldAppIsHeldAtADialogThatOnlyOpensTheStore) {
    Boot();
    auto& system = Service<ForceUpdateSystem>();
    EXPECT_FALSE(system.CheckNeedUpdate());
    Service<PVGameDatabase>().Get<ForceUpdateConfig>()->minimumVersion = "1.4";
    // Equal to the minimum of 1.4, as the missing third number counts as 0, so no update is
    // needed.
    Device::Get().appVersion = "1.4.0";
    EXPECT_FALSE(system.CheckNeedUpdate());
    Device::Get().appVersion = "1.3.9";
    EXPECT_TRUE(system.CheckNeedUpdate());

    Owner owner;
    std::string opened;
    Device::Get().onUrlOpened.Connect(&owner, [&](const std::string& url) { opened = url; });
    Runner::StartCoroutine(system.ShowForceUpdate());
    Tap("Update");
    // Neither going back nor two more seconds may close the dialog, even after the store has been
    // opened.
    PressBack();
    Wait(2s);
    EXPECT_EQ(opened, "https://plinkary.example/get/android");
    ExpectText("Update to keep playing");
    ExpectNothingCut();
    Shot("force-update");
}

} // namespace
} // namespace plinkary

/*
 * Feeds made-up command lines to RunProgram and checks the options that reach its callback, then
 * launches the game with chosen options and relaunches it. The flag tests go through Parse, while
 * the launch test sets the fixture's options directly.
 */
#include "app/CommandLine.h"
#include "engine/device/Device.h"
#include "engine/storage/Preferences.h"
#include "foundation/time/DeviceClock.h"
#include "support/game/GameTest.h"

namespace plinkary {
namespace {

/// The options that the flags give, or nothing when they are refused.
std::optional<LaunchOptions> Parse(std::vector<std::string> flags) {
    // The program's name comes first, as in a real argv, so the flags begin at index 1.
    flags.insert(flags.begin(), "plinkary");
    std::vector<char*> arguments;
    for (std::string& flag : flags) {
        // The pointers lead into the strings of flags, so flags must not grow or shrink from here
        // until RunProgram returns.
        arguments.push_back(flag.data());
    }
    std::optional<LaunchOptions> parsed;
    const int exitCode = RunProgram({"plinkary"}, static_cast<int>(arguments.size()), arguments.data(),
                                    [&](const LaunchOptions& options) { parsed = options; });
    // Holds both ways: a zero exit code without options fails, and so do options handed over with
    // another code.
    EXPECT_EQ(exitCode == 0, parsed.has_value());
    return parsed;
}

TEST(CommandLineTest, ReadsFlagsAndRefusesBadOnes) {
    const auto options =
        Parse({"--size", "320x568", "--country", "fr", "--now", "2027-01-02T03:00:00+01:00", "--platform", "iphone"})
            .value();
    EXPECT_EQ(options.size->height, 568);
    EXPECT_EQ(options.platform, "iphone");
    EXPECT_EQ(options.country, "FR");
    // 03:00 at an offset of +01:00 is 02:00 in UTC.
    EXPECT_EQ(options.now, DateTime(2027, 1, 2, 2));

    for (const char* flag : {"--size=390", "--size=1x1", "--size=390x844px", "--language=xx", "--country=France",
                             "--now=soon", "--seed=many", "--platform=ios", "--server=ftp://host", "--colour"}) {
        EXPECT_FALSE(Parse({flag})) << flag;
    }
}

TEST(CommandLineTest, EachServerHasADataFolderOfItsOwn) {
    const auto local = Parse({})->dataDir;
    // The address climbs with "..", yet its folder must stay beside the default one, with the same
    // parent.
    const auto remote = Parse({"--server=https://example.com/../../x"})->dataDir;
    EXPECT_NE(local, remote);
    EXPECT_EQ(local.parent_path(), remote.parent_path());
}

using LaunchTest = GameTest;

TEST_F(LaunchTest, ARelaunchKeepsTheDataAndTheVirtualClockGoesOn) {
    const DateTime start = *options.now;
    options.language = "fr";
    options.platform = "iphone";
    Launch();
    EXPECT_EQ(Device::Get().systemLanguage, SystemLanguage::French);
    EXPECT_EQ(Device::Get().platform, Platform::IPhone);
    Preferences::Get().SetInt("visits", 1);
    Wait(2s);

    Relaunch(TimeSpan::FromHours(1));
    EXPECT_EQ(Preferences::Get().GetInt("visits"), 1);
    // Two seconds of waiting and one hour between the launches make 2 + 3600 = 3602.
    EXPECT_NEAR((DeviceClock::UtcNow() - start).TotalSeconds(), 3602, 0.01);
}

} // namespace
} // namespace plinkary

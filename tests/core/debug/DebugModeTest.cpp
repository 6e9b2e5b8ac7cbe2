/*
 * Checks that debug help on a screen follows the debug switch, and how the switches stored in
 * Preferences are read and announced.
 */
#include "core/debug/DebugMode.h"
#include "core/debug/DebugComponents.h"
#include "engine/storage/Preferences.h"
#include "support/engine/ScreenTest.h"

namespace plinkary {
namespace {

struct DebugSwitchSample final : Component {
    Child<ToggleDebugMode> toggle{this, "switch"};
    Child<ActiveByDebugMode> cheats{this, "cheats"};
};

using DebugModeTest = ScreenTest;

TEST_F(DebugModeTest, DebugHelpFollowsTheSwitchUnlessPretendingProduction) {
    Show<DebugSwitchSample>("DebugSwitchSample");
    ExpectNoText("Cheats");
    Tap("switch");
    ExpectText("Cheats");

    DebugMode::SetDebugEnable(false);
    // Set while debug is off, so switching it on again is what would bring the cheats back; the
    // pretence keeps them hidden.
    Preferences::Get().SetInt(DebugMode::KeyPretendProductionMode, 1);
    DebugMode::SetDebugEnable(true);
    ExpectNoText("Cheats");
}

TEST_F(DebugModeTest, OnlyOneMeansOnAndOnlyAChangeIsAnnounced) {
    const Owner listener;
    int changes = 0;
    DebugMode::OnEnableAutofillFirstLetterChanged().Connect(&listener, [&] { ++changes; });
    // Autofill is already on by default, so this changes nothing and is not announced.
    DebugMode::SetEnableAutofillFirstLetter(true);
    EXPECT_EQ(changes, 0);

    // Any value but 1 reads as off. After the stored 2, setting true is a real change and is
    // announced once.
    Preferences::Get().SetInt(DebugMode::KeyAutofillFirstLetter, 2);
    EXPECT_FALSE(DebugMode::EnableAutofillFirstLetter());
    DebugMode::SetEnableAutofillFirstLetter(true);
    EXPECT_EQ(changes, 1);
}

} // namespace
} // namespace plinkary

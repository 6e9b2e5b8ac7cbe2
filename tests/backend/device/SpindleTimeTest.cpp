/*
 * Checks that game time follows the time really spent away and not the device's clock.
 */
#include "core/time/TimeSystem.h"
#include "engine/Engine.h"
#include "foundation/time/DeviceClock.h"
#include "support/game/GameTest.h"

namespace plinkary {
namespace {

using SpindleTimeTest = GameTest;

TEST_F(SpindleTimeTest, TimeAwayCountsButSettingTheClockDoesNot) {
    Boot();
    const DateTime before = TimeSystem::Now();
    Engine::Get().Suspend();
    Engine::Get().Step(30min);
    // The clock jumps 72 hours ahead during a 30-minute absence; Now may move by the 30 minutes
    // only.
    DeviceClock::SetSource([launch = *options.now] { return launch + Time::RealtimeSinceStartup() + 72h; });
    Engine::Get().Resume();
    RunFrames();
    EXPECT_NEAR((TimeSystem::Now() - before).TotalMinutes(), 30, 0.1);
}

} // namespace
} // namespace plinkary

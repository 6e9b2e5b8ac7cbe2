/*
 * Runs the game on a clock that follows the engine: members are built in the order declared and
 * destroyed in reverse, so the clock is in place before the engine and outlasts it.
 */
#include "app/DrivenGame.h"

#include "app/Game.h"
#include "foundation/time/DeviceClock.h"

namespace plinkary {

DrivenGame::VirtualDeviceClock::VirtualDeviceClock(DateTime start) {
    // Looks the engine up at each reading, since none exists yet when the clock is installed;
    // until one does, the time stands at `start`.
    DeviceClock::SetSource(
        [start] { return Engine::TryGet() ? start.AddSeconds(Time::RealtimeSinceStartup().count()) : start; });
}

DrivenGame::VirtualDeviceClock::~VirtualDeviceClock() {
    DeviceClock::SetSource({});
}

DrivenGame::DrivenGame(const LaunchOptions& options, const std::function<void()>& prepare)
    : _clock(options.now.value_or(DeviceClock::UtcNow())), _driver(options.size.value_or(WindowSize())) {
    if (prepare) {
        prepare();
    }
    ComposeGame(options);
}

} // namespace plinkary

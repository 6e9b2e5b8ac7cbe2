/*
 * Reads and sets the running engine's clock; without an engine, each call throws
 * `std::logic_error`.
 */
#include "engine/Time.h"

#include "engine/Engine.h"

namespace plinkary::Time {

Seconds RealtimeSinceStartup() {
    return Engine::Get().clock.realtime;
}

Seconds GameTime() {
    return Engine::Get().clock.gameTime;
}

Seconds DeltaTime() {
    return Engine::Get().clock.delta;
}

Seconds UnscaledDeltaTime() {
    return Engine::Get().clock.unscaledDelta;
}

std::int64_t FrameCount() {
    return Engine::Get().clock.frame;
}

double TimeScale() {
    return Engine::Get().clock.timeScale;
}

// The next `Engine::Step` is the first to use it: this frame's delta is already computed.
void SetTimeScale(double scale) {
    Engine::Get().clock.timeScale = scale;
}

} // namespace plinkary::Time

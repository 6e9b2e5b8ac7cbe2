#pragma once

#include "foundation/time/Seconds.h"

#include <cstdint>

namespace plinkary {

/// The clocks that the frame loop advances.
struct FrameClock {
    Seconds realtime{};
    Seconds gameTime{};
    Seconds delta{};
    Seconds unscaledDelta{};
    double timeScale = 1;
    std::int64_t frame = 0;
};

/// The running engine's clocks. They stand still within a frame.
namespace Time {

/// Includes suspensions and ignores the time scale.
Seconds RealtimeSinceStartup();
/// The sum of all frames' scaled deltas.
Seconds GameTime();
Seconds DeltaTime();
Seconds UnscaledDeltaTime();
std::int64_t FrameCount();
double TimeScale();
void SetTimeScale(double scale);

} // namespace Time

} // namespace plinkary

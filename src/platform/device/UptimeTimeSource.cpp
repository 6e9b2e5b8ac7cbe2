#include "platform/device/UptimeTimeSource.h"

#include "engine/Time.h"
#include "foundation/time/DeviceClock.h"

namespace plinkary {
namespace {

/// Stays the same for as long as nobody sets the clock.
DateTime LaunchTimeByDeviceClock() {
    return DeviceClock::UtcNow() - Time::RealtimeSinceStartup();
}

} // namespace

void UptimeTimeSource::OnSessionStart() {
    if (!_trustedLaunchTime) {
        _trustedLaunchTime = LaunchTimeByDeviceClock();
    }
}

std::chrono::seconds UptimeTimeSource::GetTimeOffset() const {
    const TimeSpan lead = _trustedLaunchTime ? LaunchTimeByDeviceClock() - *_trustedLaunchTime : TimeSpan();
    return std::chrono::round<std::chrono::seconds>(lead.ToSeconds());
}

} // namespace plinkary

#pragma once

#include "foundation/time/DateTime.h"

#include <functional>

namespace plinkary {

/// The device's wall clock and time zone. Tests and the driver replace both. Safe to read from any thread.
class DeviceClock {
public:
    static DateTime UtcNow();
    static DateTime Now();
    /// Local time minus UTC, now or at the given UTC time.
    static TimeSpan UtcOffset();
    static TimeSpan UtcOffsetAt(DateTime utc);

    /// `utcNow` answers in place of the system clock; an empty function restores it.
    static void SetSource(std::function<DateTime()> utcNow);
    /// A fixed offset in place of the system's time zone; nothing restores it.
    static void SetUtcOffset(std::optional<TimeSpan> offset);
};

} // namespace plinkary

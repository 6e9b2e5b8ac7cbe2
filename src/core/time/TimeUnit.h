#pragma once

#include "foundation/json/Record.h"
#include "foundation/time/DateTime.h"

#include <string>

namespace plinkary {

/// A named timer on a clock that the caller passes in. A time without a kind counts as UTC.
/// Its start and end are stored as file times (100 ns since 1601, UTC) in decimal text.
struct CloudTimeUnit {
    PV_RECORD(CloudTimeUnit, (), Id, StartValue, EndValue)

    /// With a random id.
    CloudTimeUnit();
    CloudTimeUnit(std::string id, DateTime start, DateTime end);

    static CloudTimeUnit CreateTimer(std::string timerId, DateTime now);
    /// Ends at the midnight that starts the date `day` days after `now`.
    static CloudTimeUnit CreateNewDayTimer(std::string timerId, DateTime now, int day);
    static CloudTimeUnit CreateCooldownTimer(std::string timerId, TimeSpan duration, DateTime now);

    /// Not yet at exactly its end.
    bool Expired(DateTime now) const { return GetExpiredTime(now) < TimeSpan::Zero(); }
    /// The time left; negative once expired.
    TimeSpan GetExpiredTime(DateTime now) const;
    TimeSpan GetForwardTime(DateTime now) const;
    void FastForwardTime(DateTime now);

    std::int64_t GetStartValue() const;
    std::int64_t GetEndValue() const;
    std::string ToString() const;

    std::string Id;
    std::string StartValue;
    std::string EndValue;
};

/// The same timer on the device's own clock.
struct TimeUnit {
    PV_RECORD(TimeUnit, (), id, startValue, endValue)

    /// With a random id.
    TimeUnit();
    TimeUnit(std::string timerId, DateTime start, DateTime end);

    static TimeUnit CreateTimer(std::string timerId);
    static TimeUnit CreateNewDayTimer(std::string timerId, int day);
    static TimeUnit CreateCooldownTimer(std::string timerId, TimeSpan duration);

    bool Expired() const { return GetExpiredTime() < TimeSpan::Zero(); }
    TimeSpan GetExpiredTime() const;
    TimeSpan GetForwardTime() const;

    std::int64_t StartValue() const;
    std::int64_t EndValue() const;

    std::string id;
    std::string startValue;
    std::string endValue;
};

} // namespace plinkary

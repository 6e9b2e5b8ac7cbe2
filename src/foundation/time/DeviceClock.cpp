/*
 * Answers what time it is and how far local time is from UTC, from the system or from replacements
 * held in one mutex-guarded record. Readers work on a copy of that record.
 */
#include "foundation/time/DeviceClock.h"

#include <ctime>
#include <mutex>

namespace plinkary {
namespace {

struct Overrides {
    std::function<DateTime()> utcNow;
    std::optional<TimeSpan> utcOffset;
};

std::mutex overridesMutex;
Overrides overrides;

Overrides CurrentOverrides() {
    // The lock ends with this call, so a replacement clock runs unlocked and may itself use
    // DeviceClock without deadlock.
    const std::lock_guard lock(overridesMutex);
    return overrides;
}

} // namespace

DateTime DeviceClock::UtcNow() {
    const auto source = CurrentOverrides().utcNow;
    return source ? source().WithKind(DateTimeKind::Utc) : DateTime::FromTimePoint(std::chrono::system_clock::now());
}

DateTime DeviceClock::Now() {
    return UtcNow().ToLocalTime();
}

TimeSpan DeviceClock::UtcOffset() {
    return UtcOffsetAt(UtcNow());
}

TimeSpan DeviceClock::UtcOffsetAt(DateTime utc) {
    if (const auto offset = CurrentOverrides().utcOffset) {
        return *offset;
    }
    const std::time_t seconds = utc.ToUnixSeconds();
    // The division drops odd seconds: an offset of 1172 seconds becomes 19 minutes. If localtime_r
    // fails, the offset is zero.
    std::tm local{};
    // Historical zones have offsets with seconds, which ISO 8601 cannot carry.
    return std::chrono::minutes(localtime_r(&seconds, &local) ? local.tm_gmtoff / 60 : 0);
}

void DeviceClock::SetSource(std::function<DateTime()> utcNow) {
    const std::lock_guard lock(overridesMutex);
    overrides.utcNow = std::move(utcNow);
}

void DeviceClock::SetUtcOffset(std::optional<TimeSpan> offset) {
    const std::lock_guard lock(overridesMutex);
    overrides.utcOffset = offset;
}

} // namespace plinkary

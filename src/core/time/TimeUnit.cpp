/*
 * Timers that store their start and end as decimal file-time text and work out remaining and
 * elapsed time by subtracting ticks. Both kinds share the conversions at the top. CloudTimeUnit is
 * given the current time by its caller, while TimeUnit reads the device's clock on every query, so
 * setting that clock changes its answers.
 */
#include "core/time/TimeUnit.h"

#include "foundation/Log.h"
#include "foundation/crypto/Tokens.h"
#include "foundation/text/Numbers.h"
#include "foundation/time/DeviceClock.h"

namespace plinkary {
namespace {

TimeSpan FileTime(DateTime time) {
    // Only a time of Local kind is converted; UTC and unspecified times are taken as they stand.
    // One second after the start of 1601 gives 10,000,000 ticks.
    return (time.Kind() == DateTimeKind::Local ? time.ToUniversalTime() : time) - DateTime(1601, 1, 1);
}

std::string FileTimeText(DateTime time) {
    return std::to_string(FileTime(time).Ticks());
}

TimeSpan ParseFileTime(std::string_view text) {
    // Text that is not a number counts as 0, the start of 1601, so an end that cannot be read
    // makes the timer long expired instead of failing.
    return TimeSpan::FromTicks(ParseInt64(text).value_or(0));
}

std::string RandomTimerId() {
    return "Chrono_unit_" + NewGuid();
}

} // namespace

CloudTimeUnit::CloudTimeUnit() : Id(RandomTimerId()) {}

CloudTimeUnit::CloudTimeUnit(std::string id, DateTime start, DateTime end)
    : Id(std::move(id)), StartValue(FileTimeText(start)), EndValue(FileTimeText(end)) {}

CloudTimeUnit CloudTimeUnit::CreateTimer(std::string timerId, DateTime now) {
    // Start and end are equal, so nothing is left at `now` itself, and the timer is expired one
    // tick later.
    return {std::move(timerId), now, now};
}

CloudTimeUnit CloudTimeUnit::CreateNewDayTimer(std::string timerId, DateTime now, int day) {
    // The days are added before the time of day is cut off: from 22:30 on the 5th, one day gives
    // 00:00 on the 6th, 90 minutes later. With 0 days the end is the midnight already past.
    return {std::move(timerId), now, now.AddDays(day).Date()};
}

CloudTimeUnit CloudTimeUnit::CreateCooldownTimer(std::string timerId, TimeSpan duration, DateTime now) {
    return {std::move(timerId), now, now + duration};
}

TimeSpan CloudTimeUnit::GetExpiredTime(DateTime now) const {
    return ParseFileTime(EndValue) - FileTime(now);
}

TimeSpan CloudTimeUnit::GetForwardTime(DateTime now) const {
    // Negative when `now` is before the start.
    return FileTime(now) - ParseFileTime(StartValue);
}

void CloudTimeUnit::FastForwardTime(DateTime now) {
    // The start is kept. Expired still answers false for this same `now`, and true for any later
    // one.
    EndValue = FileTimeText(now);
}

std::int64_t CloudTimeUnit::GetStartValue() const {
    return ParseFileTime(StartValue).Ticks();
}

std::int64_t CloudTimeUnit::GetEndValue() const {
    return ParseFileTime(EndValue).Ticks();
}

std::string CloudTimeUnit::ToString() const {
    return fmt::format("[CloudTimeUnit: Id={}, StartValue={}, EndValue={}]", Id, StartValue, EndValue);
}

TimeUnit::TimeUnit() : id(RandomTimerId()) {
    Log::Info("[Chrono unit created] - id({}) - start(-1) - end(-1)", id);
}

TimeUnit::TimeUnit(std::string timerId, DateTime start, DateTime end)
    : id(std::move(timerId)), startValue(FileTimeText(start)), endValue(FileTimeText(end)) {}

TimeUnit TimeUnit::CreateTimer(std::string timerId) {
    return CreateCooldownTimer(std::move(timerId), TimeSpan::Zero());
}

TimeUnit TimeUnit::CreateNewDayTimer(std::string timerId, int day) {
    // Local time, unlike the cooldown below, because the midnight meant is the device's own. The
    // constructor's conversion then stores both ends in UTC, which is what the queries compare
    // with.
    const DateTime now = DeviceClock::Now();
    return {std::move(timerId), now, now.AddDays(day).Date()};
}

TimeUnit TimeUnit::CreateCooldownTimer(std::string timerId, TimeSpan duration) {
    const DateTime now = DeviceClock::UtcNow();
    return {std::move(timerId), now, now + duration};
}

TimeSpan TimeUnit::GetExpiredTime() const {
    return ParseFileTime(endValue) - FileTime(DeviceClock::UtcNow());
}

TimeSpan TimeUnit::GetForwardTime() const {
    return FileTime(DeviceClock::UtcNow()) - ParseFileTime(startValue);
}

std::int64_t TimeUnit::StartValue() const {
    return ParseFileTime(startValue).Ticks();
}

std::int64_t TimeUnit::EndValue() const {
    return ParseFileTime(endValue).Ticks();
}

} // namespace plinkary

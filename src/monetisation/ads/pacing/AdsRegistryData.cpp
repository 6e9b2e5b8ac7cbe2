/*
 * Counts launches and stretches of time towards the next ad session. Both time updates measure
 * from the one shared mark, lastActiveTime, and then move it to now, so each stretch begins where
 * the last one ended. NewOpenSession sets the mark at launch, which leaves the time before it
 * uncounted.
 */
#include "monetisation/ads/pacing/AdsRegistryData.h"

#include "foundation/time/DeviceClock.h"
#include "monetisation/ads/pacing/AdsRegistryConfig.h"

namespace plinkary {
namespace {

std::int64_t InSeconds(DateTime time) {
    return time.ToUnixMilliseconds() / 1000;
}

} // namespace

int AdsRegistryData::GetPlacementCount(const std::string& placement) const {
    const auto found = placementsCount.find(placement);
    return found == placementsCount.end() ? 0 : found->second;
}

void AdsRegistryData::NewOpenSession(const AdSessionConfig& rules, DateTime now) {
    if (rules.inactiveTime.enabled) {
        Gather(appLaunchCount, 1, rules.inactiveTime);
    }
    lastActiveTime = InSeconds(now);
}

bool AdsRegistryData::UpdateActiveSessionTime(const AdSessionConfig& rules, DateTime now) {
    return GatherTime(activeTime, rules.activeTime, now);
}

bool AdsRegistryData::UpdateInactiveBackgroundSessionTime(const AdSessionConfig& rules, DateTime now) {
    return GatherTime(inactiveBackgroundTime, rules.inactiveBackgroundTime, now);
}

bool AdsRegistryData::GatherTime(std::int64_t& gathered, const SessionTrackingTime& rule, DateTime now) {
    if (!rule.enabled) {
        return false;
    }
    // Without a mark there is no start to measure from, and the sum would take in all the seconds
    // since 1970.
    if (lastActiveTime > 0) {
        Gather(gathered, InSeconds(now) - lastActiveTime, rule);
    }
    lastActiveTime = InSeconds(now);
    return true;
}

void AdsRegistryData::Gather(std::int64_t& gathered, std::int64_t amount, const SessionTrackingTime& rule) {
    gathered += amount;
    // One call opens at most one session, and the surplus is dropped: with a value of 300, 250
    // gathered and 400 more make 650, which adds one session and leaves 0.
    if (gathered >= rule.value) {
        ++numSession;
        // Clears all three counters, `gathered` among them, so progress under the other rules is
        // lost too.
        ResetSessionTime();
    }
}

bool AdsViewData::CheckingUpdateForNewSession() {
    const DateTime now = DeviceClock::Now();
    // Compares with the midnight that began today: an opening at 23:50 yesterday lies before it
    // and counts as a new day. A clock set back to an earlier day gives false, since lastOpen is
    // then past that midnight.
    if (lastOpen != never && lastOpen >= now.Date().Ticks()) {
        return false;
    }
    lastOpen = now.Ticks();
    return true;
}

} // namespace plinkary

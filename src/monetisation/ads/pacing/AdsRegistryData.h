#pragma once

#include "core/saves/IProfileData.h"
#include "foundation/time/DateTime.h"

#include <map>

namespace plinkary {

struct AdSessionConfig;
struct SessionTrackingTime;

/// Paces a profile's interstitials: counts its ad sessions, and the hits of each placement. Nothing here saves.
struct AdsRegistryData final : IProfileData {
    PV_RECORD(AdsRegistryData, (IProfileData), numSession, lastActiveTime, activeTime, appLaunchCount,
              inactiveBackgroundTime, adInfoAppeared, placementsCount)

    int numSession = 1;
    /// In seconds since 1970; 0 for never.
    std::int64_t lastActiveTime = 0;
    // What has gathered towards the next session: seconds in the foreground, launches, seconds in the background.
    std::int64_t activeTime = 0;
    std::int64_t appLaunchCount = 0;
    std::int64_t inactiveBackgroundTime = 0;
    bool adInfoAppeared = false;
    /// The hits since each placement's last interstitial.
    std::map<std::string, int> placementsCount;

    void HitPlacement(const std::string& placement) { ++placementsCount[placement]; }
    void ResetPlacementCount(const std::string& placement) { placementsCount[placement] = 0; }
    int GetPlacementCount(const std::string& placement) const;

    void NewOpenSession(const AdSessionConfig& rules, DateTime now);
    /// The app leaves the foreground, or returns to it. False, with nothing changed, when that rule is off.
    bool UpdateActiveSessionTime(const AdSessionConfig& rules, DateTime now);
    bool UpdateInactiveBackgroundSessionTime(const AdSessionConfig& rules, DateTime now);
    void ResetSessionTime() { activeTime = appLaunchCount = inactiveBackgroundTime = 0; }

private:
    bool GatherTime(std::int64_t& gathered, const SessionTrackingTime& rule, DateTime now);
    void Gather(std::int64_t& gathered, std::int64_t amount, const SessionTrackingTime& rule);
};

struct AdPlaySessionData {
    PV_RECORD(AdPlaySessionData, (), playSession, enable)

    int playSession = 0;
    bool enable = false;
};

/// Part of every profile, though no rule reads it.
struct AdsViewData final : IProfileData {
    PV_RECORD(AdsViewData, (IProfileData), adSessionData, lastOpen)

    static constexpr std::int64_t never = -1;

    AdPlaySessionData adSessionData;
    /// The ticks of a local time.
    std::int64_t lastOpen = never;

    /// True at the first call of each local day.
    bool CheckingUpdateForNewSession();
};

} // namespace plinkary

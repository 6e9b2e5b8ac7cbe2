#pragma once

#include "core/config/BaseDataTable.h"
#include "foundation/time/TimeSpan.h"

namespace plinkary {

/// The matchmaking rank that a player has from a number of rounds on.
struct RankDefination {
    static constexpr std::string_view MULTIPLAYER_RANK_DEFAULT = "Rank_0";

    int round = 0;
    std::string rankId;

    PV_RECORD(RankDefination, (), round, rankId)
};

/// Decides which players can meet, and for how long invitations and sessions hold.
struct MultiplayerConfig final : BaseDataTable {
    /// The minutes for which a challenge link is honoured.
    int challengeTimeOut = 20;
    std::string version;
    std::string expirySessionTime;
    /// In ascending order of `round`.
    std::vector<RankDefination> rankDefinition;

    /// `version`, unless a tester has put another in its place.
    std::string OverridableVersion() const;
    bool IsSameVersion(std::string_view otherVersion) const { return OverridableVersion() == otherVersion; }

    static bool IsOverrideVersionEnabled();
    static void SetEnableVersionOverride(bool enabled);
    std::string GetOverrideVersion() const;
    static void SetOverrideVersion(std::string_view overrideVersion);

    /// Reads exactly "d.hh:mm"; anything else is one day.
    TimeSpan GetExpirySessionTime() const;
    std::string GetRankId(int roundsPlayed) const;

    PV_RECORD(MultiplayerConfig, (BaseDataTable), challengeTimeOut, version, expirySessionTime, rankDefinition)
};

} // namespace plinkary

#pragma once

#include "progression/challenges/ChallengeEventConfig.h"

#include <memory>

namespace plinkary {

class ChallengeEventUserData;

/// Turns the cycles of the table into the player's dated events: each cycle starts on the player's own anchor day, and
/// yields the one event that is current on a date.
class CycleConfigAdapter {
public:
    /// Anchors the cycles that the player has not seen, moves young anchors whose start delay has changed, and builds
    /// the events of `today`.
    void Initialize(ChallengeEventUserData& userData, std::shared_ptr<const ChallengeEvents> config,
                    DateTime today = ChallengeEventConfig::DateNow());

    /// In the order in which the anchors were made; at most one for each cycle.
    const std::vector<ChallengeEventConfig>& GetEventConfigs() const { return _eventConfigs; }
    std::vector<ChallengeEventConfig> GetAvailableEventConfigs(DateTime today = ChallengeEventConfig::DateNow()) const;
    std::vector<ChallengeEventConfig>
    GetAnnouncementEventConfigs(DateTime today = ChallengeEventConfig::DateNow()) const;

    /// The days from the anchor to the start of block `cycleIndex`: the first block is shorter by its announcement
    /// days, which the start delay stands in for.
    static int GetCycleBeginDays(int cycleIndex, const ChallengeCycle& cycle);

private:
    std::vector<ChallengeEventConfig> GenerateEventConfigs(const ChallengeEventUserData& userData,
                                                           DateTime today) const;
    static ChallengeEventConfig CreateConfigFromTemplate(const ChallengeEventTemplate& source);

    std::shared_ptr<const ChallengeEvents> _config;
    std::vector<ChallengeEventConfig> _eventConfigs;
};

} // namespace plinkary

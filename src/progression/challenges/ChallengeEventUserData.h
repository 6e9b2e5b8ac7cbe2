#pragma once

#include "core/saves/IProfileData.h"
#include "foundation/time/DateTime.h"

namespace plinkary {

/// The player's points in one event, and which objectives have been paid.
struct ChallengeEventData {
    PV_RECORD(ChallengeEventData, (), Id, Progress, ClaimedObjective1, ClaimedObjective2, ClaimedObjective3)

    bool IsClaimed(int objective) const;

    std::string Id;
    /// Not capped.
    int Progress = 0;
    bool ClaimedObjective1 = false;
    bool ClaimedObjective2 = false;
    bool ClaimedObjective3 = false;
};

/// Where the player's own dates of a cycle start.
struct ChallengeCycleData {
    PV_RECORD(ChallengeCycleData, (), cycleId, (AnchorDate, "AnchorDate", AsTicks), saveDelayStart)

    std::string cycleId;
    /// At midnight.
    DateTime AnchorDate;
    /// The start delay in force when the anchor was set.
    int saveDelayStart = 0;
};

struct ChallengeCycleUserData {
    PV_RECORD(ChallengeCycleUserData, (), cycles)

    std::vector<ChallengeCycleData> cycles;
};

/// The player's challenge events: points of every event ever played, and the anchor of every cycle ever seen.
class ChallengeEventUserData final : public IProfileData {
public:
    PV_RECORD(ChallengeEventUserData, (IProfileData), Challenges, CycleData)

    /// The event's record, made and saved when there is none.
    ChallengeEventData& Get(const std::string& id);
    /// Does not save.
    void AddProgress(const std::string& id);
    /// `objective` is 1, 2 or 3. Saves.
    void MarkClaimedReward(const std::string& id, int objective);

    std::vector<ChallengeEventData> Challenges;
    ChallengeCycleUserData CycleData;
};

} // namespace plinkary

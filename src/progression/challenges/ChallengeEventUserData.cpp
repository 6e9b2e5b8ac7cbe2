/*
 * Looks up the player's event records by id in a plain list, where a first look-up adds and saves
 * an empty record, so even asking for a record can write the profile.
 */
#include "progression/challenges/ChallengeEventUserData.h"

#include <algorithm>

namespace plinkary {

bool ChallengeEventData::IsClaimed(int objective) const {
    return objective == 1 ? ClaimedObjective1 : objective == 2 ? ClaimedObjective2 : ClaimedObjective3;
}

ChallengeEventData& ChallengeEventUserData::Get(const std::string& id) {
    const auto found = std::ranges::find(Challenges, id, &ChallengeEventData::Id);
    if (found != Challenges.end()) {
        return *found;
    }
    Challenges.push_back({.Id = id});
    Save();
    // The reference points into the vector, so adding another record can leave it dangling; use it
    // before the next call with a new id.
    return Challenges.back();
}

void ChallengeEventUserData::AddProgress(const std::string& id) {
    Get(id).Progress += 1;
}

void ChallengeEventUserData::MarkClaimedReward(const std::string& id, int objective) {
    ChallengeEventData& data = Get(id);
    (objective == 1 ? data.ClaimedObjective1 : objective == 2 ? data.ClaimedObjective2 : data.ClaimedObjective3) = true;
    Save();
}

} // namespace plinkary

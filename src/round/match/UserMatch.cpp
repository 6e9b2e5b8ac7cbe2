/*
 * Looks up and removes matches, keeping the list and the two maps by match id in step.
 */
#include "round/match/UserMatch.h"

namespace plinkary {

std::shared_ptr<UserMatchData> UserMatch::FindUserMatch(const std::string& matchId) const {
    return ValueOr(userMatches, matchId);
}

std::shared_ptr<CloudMatchData> UserMatch::FindCloudMatch(const std::string& matchId) const {
    return ValueOr(cloudMatches, matchId);
}

// Takes the id by value: a reference into a record erased here would dangle before the last line
// uses it.
void UserMatch::DeleteMatch(std::string matchId) {
    userMatches.erase(matchId);
    cloudMatches.erase(matchId);
    RemoveFirst(matches, FindMatch(matchId));
}

void UserMatch::RemoveAllTournamentMatches() {
    // The maps go first, as their keys are read from the matches.
    for (const auto& match : matches) {
        if (match->IsTournamentMatch) {
            userMatches.erase(match->id);
            cloudMatches.erase(match->id);
        }
    }
    std::erase_if(matches, [](const MatchPtr& match) { return match->IsTournamentMatch; });
    Save();
}

} // namespace plinkary

#pragma once

#include "round/match/MatchData.h"

#include <vector>

namespace plinkary {

/// The menu's three lists of matches, each with the latest change first.
struct UserMatchCollection {
    /// A match that the local player declined is in no list.
    static UserMatchCollection Of(std::vector<MatchPtr> matches);

    int GetAllMatchCount() const {
        return static_cast<int>(UserTurnMatchs.size() + OpponentTurnMatch.size() + FinishedMatch.size());
    }

    std::vector<MatchPtr> UserTurnMatchs;
    std::vector<MatchPtr> OpponentTurnMatch;
    std::vector<MatchPtr> FinishedMatch;
};

/// By `updatedTime`; of two equal ones, the one stored later comes first.
std::vector<MatchPtr> NewestFirst(std::vector<MatchPtr> matches);

} // namespace plinkary

#pragma once

#include "round/match/Result.h"

#include <string>
#include <vector>

namespace plinkary {

class UserMatchData;

/// An exchange that a finished match pays, and the source that the inventory is given for it.
struct GameOverReward {
    std::string bundleId;
    std::string source;

    bool operator==(const GameOverReward&) const = default;
};

/// The reward for playing to the end, then the one for the result. Nothing is due once the end has been shown.
std::vector<GameOverReward> DueGameOverRewards(Result result, const UserMatchData& shown);

/// Whether the result pays as a win and may lead to the rating prompt.
bool CountsAsWon(Result result);

} // namespace plinkary

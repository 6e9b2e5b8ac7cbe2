#pragma once

#include "foundation/json/JsonFwd.h"

#include <string>
#include <vector>

namespace plinkary::server {

/// A match summary as the players' devices read it, for what the server must judge the same way: whether the match is
/// over, and who is to play next.
struct MatchSummaryReading {
    bool readable = false;
    bool over = false;
    /// Empty when nobody is.
    std::string toMove;
    // What decides when play ends the match.
    int totalRound = 0;
    bool tournament = false;
    std::string ownerId;
    /// For each round, the players who have a turn in it, and whether all of them have played it.
    std::vector<std::vector<std::string>> turns;
    std::vector<bool> roundsOver;
};

/// A summary that the game could not read counts as a match that goes on with nobody to move.
MatchSummaryReading ReadMatchSummary(const Json& summary);

} // namespace plinkary::server

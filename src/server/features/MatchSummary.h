#pragma once

#include "foundation/json/JsonFwd.h"

#include <string>

namespace plinkary::server {

/// A match summary as the players' devices read it, for what the server must judge the same way: whether the match is
/// over, and who is to play next.
struct MatchSummaryReading {
    bool over = false;
    /// Empty when nobody is.
    std::string toMove;
};

/// A summary that the game could not read counts as a match that goes on with nobody to move.
MatchSummaryReading ReadMatchSummary(const Json& summary);

} // namespace plinkary::server

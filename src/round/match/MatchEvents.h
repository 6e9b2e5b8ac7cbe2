#pragma once

#include "engine/Engine.h"

namespace plinkary {

class MatchData;
class RoundData;

/// News of matches for listeners that cannot know the match manager or the round creator.
struct MatchEvents {
    static MatchEvents& Get() { return ProcessWide<MatchEvents>(); }

    /// From `MatchData::NewRound`, for every round of any match.
    Signal<MatchData&, RoundData&> OnNewRoundAction;
    /// From the round creator, after each round of a match without a topic.
    Signal<> OnRoundCreated;
    /// From the match manager, when a match has come to its end.
    Signal<> OnMatchCompleted;
};

} // namespace plinkary

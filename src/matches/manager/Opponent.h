#pragma once

#include "round/match/MatchData.h"

#include <string>

namespace plinkary {

/// Empty for a match without an opponent.
inline std::string OpponentId(const MatchData& match) {
    const auto opponent = match.GetOpponentPlayer();
    return opponent ? opponent->id : "";
}

/// Whether the local player has played the last round and the opponent has not.
inline bool IsWaitingForOpponent(const MatchData& match) {
    const RoundPtr round = match.LastRound();
    const auto theirs = round ? round->FindOpponent() : nullptr;
    return theirs && !theirs->played && round->DidUserPlayedThisRound();
}

} // namespace plinkary

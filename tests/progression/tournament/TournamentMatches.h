#pragma once

#include "progression/tournament/TournamentSystem.h"

namespace plinkary {

/// Makes the tier's next match and ends its round: 'w' won, 'l' lost, 'd' drawn, 'r' resigned, 'p' played by the
/// player alone. Every outcome but the last is booked as the round-complete event would.
inline MatchPtr PlayTournamentMatch(TournamentSystem& system, const std::string& id, char outcome) {
    MatchPtr match = system.CreateNewTournamentMatchWithBot(id);
    if (!match) {
        return nullptr;
    }
    const auto answer = [](int score) {
        AnswerViewModel said;
        said.state = AnswerViewModel::State::correct;
        said.score = score;
        return said;
    };
    const RoundData& round = *match->rounds.front();
    round.FindPlayer()->answers = {answer(outcome == 'w' || outcome == 'p' ? 30 : outcome == 'l' ? 10 : 0)};
    round.FindPlayer()->played = true;
    if (outcome == 'p') {
        return match;
    }
    round.FindOpponent()->answers = {answer(outcome == 'l' ? 30 : outcome == 'w' ? 10 : 0)};
    round.FindOpponent()->played = true;
    if (outcome == 'r') {
        match->Resign(round.FindPlayer()->userId);
    }
    system.UpdateTournamentMatch(*match);
    return match;
}

} // namespace plinkary

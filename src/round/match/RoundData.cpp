/*
 * Totals a round's scores and finds a player's turn in it. The results per player hang on
 * `isOver`: `GetAnswersScore` gives zeros until all turns are played, and `GetWinScore` works from
 * that map, so an unfinished round has no winner.
 */
#include "round/match/RoundData.h"

#include "foundation/math/Saturating.h"
#include "round/match/LocalPlayer.h"

namespace plinkary {

int RoundPlayerData::getScore() const {
    int total = 0;
    for (const AnswerViewModel& answer : answers) {
        // Saturates because the numbers may come from a received match, and plain `int` overflow
        // would be undefined.
        total = SaturatingAdd(total, answer.getScore());
    }
    for (const auto& bonus : bonusScores) {
        total = SaturatingAdd(total, bonus->GetTotalScore());
    }
    return total;
}

bool RoundData::isOver() const {
    // Also true for a round without players. Entries must not be null here; loading erases those
    // that are.
    return std::ranges::all_of(players, &RoundPlayerData::played);
}

std::shared_ptr<RoundPlayerData> RoundData::FindPlayer(std::string_view userId) const {
    return FindFirst(players, [&](const RoundPlayerData& turn) { return turn.userId == userId; });
}

std::shared_ptr<RoundPlayerData> RoundData::FindPlayer() const {
    return FindPlayer(LocalPlayerId());
}

std::shared_ptr<RoundPlayerData> RoundData::FindOpponent() const {
    return FindFirst(players, [me = LocalPlayerId()](const RoundPlayerData& turn) { return turn.userId != me; });
}

bool RoundData::DidUserPlayedThisRound() const {
    const auto turn = FindPlayer();
    return turn && turn->played;
}

ScoreByPlayer RoundData::GetAnswersScore() const {
    const bool over = isOver();
    ScoreByPlayer scores;
    for (const auto& turn : players) {
        scores[turn->userId] = over ? turn->getScore() : 0;
    }
    return scores;
}

PlayTimeByPlayer RoundData::GetPlayTime() const {
    const bool over = isOver();
    PlayTimeByPlayer times;
    for (const auto& turn : players) {
        times[turn->userId] = over ? turn->playTime : 0;
    }
    return times;
}

ScoreByPlayer RoundData::GetWinScore() const {
    const ScoreByPlayer scores = GetAnswersScore();
    int top = 0;
    for (const auto& [userId, score] : scores) {
        top = std::max(top, score);
    }
    ScoreByPlayer wins;
    for (const auto& [userId, score] : scores) {
        // Scores of 30, 30 and 10 give 1, 1 and 0, so a tie counts for each leader.
        wins[userId] = top > 0 && score == top ? 1 : 0;
    }
    return wins;
}

} // namespace plinkary

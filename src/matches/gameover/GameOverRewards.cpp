#include "matches/gameover/GameOverRewards.h"

#include "round/match/UserMatch.h"

namespace plinkary {

std::vector<GameOverReward> DueGameOverRewards(Result result, const UserMatchData& shown) {
    std::vector<GameOverReward> due;
    if (shown.endGameShown) {
        return due;
    }
    if (result == Result::Win || result == Result::Lose || result == Result::Draw) {
        due.push_back({"game_over_bundle", "game_over"});
    }
    // Resigning before the third round pays nothing, or it would be a way to farm coins.
    const bool resignedLate = result == Result::Resign && shown.lastRoundIndex > 1;
    if (CountsAsWon(result)) {
        due.push_back({"game_won_bundle", "game_won"});
    } else if (result == Result::Lose || resignedLate) {
        due.push_back({"game_lose_bundle", "game_lose"});
    }
    return due;
}

bool CountsAsWon(Result result) {
    return result == Result::Win || result == Result::Draw || result == Result::Rejected;
}

} // namespace plinkary

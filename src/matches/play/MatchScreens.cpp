/*
 * Chooses between the game-over and the result screen by the match as it is stored at the time of
 * the call.
 */
#include "matches/play/MatchScreens.h"

#include "matches/manager/MatchManager.h"
#include "round/match/UserMatch.h"
#include "ui/manager/UIManager.h"

namespace plinkary {

bool IsGameOverDue(const MatchManager& matches, const std::string& matchId) {
    const MatchPtr match = matches.FindMatch(matchId);
    // The user's record is read only for a known match that is over.
    return match && match->isOver() && !matches.GetUserMatch(matchId)->endGameShown;
}

void PushMatchScreen(UIManager& ui, const MatchManager& matches, const std::string& matchId) {
    if (IsGameOverDue(matches, matchId)) {
        ui.PushScreen<GameOverScreen>(matchId);
    } else if (matches.FindMatch(matchId)) {
        ui.PushScreen<ResultScreen>(ResultScreenParameter{.matchId = matchId});
    }
}

} // namespace plinkary

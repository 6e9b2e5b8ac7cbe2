/*
 * Splits the matches into the menu's lists in one pass over a sorted copy, so each list inherits
 * the order.
 */
#include "matches/manager/UserMatchCollection.h"

#include "round/match/LocalPlayer.h"

#include <algorithm>

namespace plinkary {

UserMatchCollection UserMatchCollection::Of(std::vector<MatchPtr> matches) {
    const std::string me = LocalPlayerId();
    UserMatchCollection lists;
    for (const MatchPtr& match : NewestFirst(std::move(matches))) {
        if (match->isOver()) {
            lists.FinishedMatch.push_back(match);
        } else if (!match->isRejected()) {
            (match->GetCurrentTurnPlayer() == me ? lists.UserTurnMatchs : lists.OpponentTurnMatch).push_back(match);
        }
    }
    return lists;
}

std::vector<MatchPtr> NewestFirst(std::vector<MatchPtr> matches) {
    // Reversing a stable ascending sort also reverses ties: A(5), B(7), C(5) becomes A, C, B and
    // then B, C, A.
    std::ranges::stable_sort(matches, {}, &MatchData::updatedTime);
    std::ranges::reverse(matches);
    return matches;
}

} // namespace plinkary

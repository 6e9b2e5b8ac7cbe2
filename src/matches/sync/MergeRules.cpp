/*
 * Compares two copies of one match and screens fetched matches before they are trusted with a
 * verdict. The verdict comes from an ordered chain of tests in which the first hit decides:
 * withdrawals by the local player, then whose turn it is, then abandonment by the opponent, and
 * last the count of turns played. Nothing here changes either copy or sends anything; the caller
 * acts on the verdict.
 */
#include "matches/sync/MergeRules.h"

#include "backend/requests/MatchReplies.h"
#include "matches/manager/Opponent.h"
#include "round/match/LocalPlayer.h"

#include <algorithm>

namespace plinkary::MergeRules {

namespace {

constexpr std::size_t playersPerMatch = 2;

// A round in which the player has no entry counts as unplayed, just like one whose entry is not
// marked played.
std::ptrdiff_t TurnsPlayed(const MatchData& match, const std::string& playerId) {
    return std::ranges::count_if(match.rounds, [&](const RoundPtr& round) {
        const auto turn = round->FindPlayer(playerId);
        return turn && turn->played;
    });
}

} // namespace

Verdict Decide(const MatchData& local, const MatchData& cloud) {
    using enum Verdict;
    const std::string me = LocalPlayerId();
    const std::string opponent = OpponentId(local);

    const bool resigned = local.resign == me;
    // A refusal counts as missing only while the cloud copy shows no rejection at all, whoever
    // made it.
    const bool declineIsMissing = local.isRejected() && local.rejectId == me && !cloud.isRejected();
    // A match that is over at the backend gets no withdrawal; a local resignation then falls to
    // the next test and keeps the local copy.
    if ((resigned || declineIsMissing) && !cloud.isOver()) {
        return ResendWithdrawal;
    }
    if (resigned || local.leaver == me) {
        return KeepLocal;
    }
    // While the local player is to move, a resignation is the one thing taken from the cloud. This
    // must precede the turn counts, which could otherwise answer TakeCloud.
    if (local.GetCurrentTurnPlayer() == me) {
        return cloud.Resigned() ? TakeCloudWithLocalRounds : KeepLocal;
    }
    // Only this device knows that it has declared the match abandoned.
    if (local.leaver == opponent && TurnsPlayed(cloud, opponent) <= TurnsPlayed(local, opponent)) {
        // With 2 opponent turns in both copies the local verdict of abandonment stands; a third
        // one in the cloud shows the opponent came back, and the count below decides.
        return KeepLocal;
    }
    // With 3 own turns here and 2 in the cloud the last one is resent. Equal counts take the
    // cloud, and so does a finished cloud match, even if it has fewer turns.
    return TurnsPlayed(local, me) > TurnsPlayed(cloud, me) && !cloud.isOver() ? ResendTurn : TakeCloud;
}

bool IsWellFormed(const BC_MatchData& fetched) {
    // This test comes first because all later ones read through the summary pointer.
    if (!fetched.summary) {
        return false;
    }
    const MatchData& match = *fetched.summary;
    const auto playsEveryRound = [&](const BC_Player& player) {
        return FindById(match.players, player.playerId) && std::ranges::all_of(match.rounds, [&](const auto& round) {
                   return round->players.size() == playersPerMatch && round->FindPlayer(player.playerId);
               });
    };
    // The size checks are needed beside `all_of`, which is true for an empty list. With
    // `totalRound` 3, one to three rounds pass, and none or four fail.
    return !match.id.empty() && !match.IsTournamentMatch && FindById(match.players, match.ownerId) &&
           !match.rounds.empty() && std::ssize(match.rounds) <= match.totalRound &&
           match.players.size() == playersPerMatch && fetched.players.size() == playersPerMatch &&
           std::ranges::all_of(fetched.players, playsEveryRound);
}

} // namespace plinkary::MergeRules

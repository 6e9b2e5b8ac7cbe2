#pragma once

namespace plinkary {

struct BC_MatchData;
class MatchData;

/// Which of two copies of a match wins. The device is the authority on the local player's turns, and the backend
/// carries the opponent's.
namespace MergeRules {

enum class Verdict {
    KeepLocal,
    /// The local copy stands, and the backend lacks its last turn.
    ResendTurn,
    /// The local copy stands, and the backend lacks the player's resignation or refusal.
    ResendWithdrawal,
    TakeCloud,
    /// The opponent resigned while the local player was to play.
    TakeCloudWithLocalRounds,
};

Verdict Decide(const MatchData& local, const MatchData& cloud);

/// Whether the summary, which a peer wrote, is a versus match between the two players that the backend names.
bool IsWellFormed(const BC_MatchData& fetched);

} // namespace MergeRules

} // namespace plinkary

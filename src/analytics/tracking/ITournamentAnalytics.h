#pragma once

#include <optional>
#include <string>

namespace plinkary {

/// What the round reports read of the tournaments. While nothing is bound, every match counts as a duel.
class ITournamentAnalytics {
public:
    /// The player's tournament that lists a match, with its configured tournament when there is one.
    struct Tournament {
        std::string id;
        int currentTier = 0;
        /// Matches of the current tier.
        int roundNumber = 0;
        int roundsPlayedInTournament = 0;
        /// The configured tournament's id, name and prize of the current tier; none without one.
        std::optional<std::string> configId;
        std::optional<std::string> name;
        std::optional<std::string> prize;
    };

    virtual ~ITournamentAnalytics() = default;

    virtual std::optional<Tournament> FindTournamentWhichContainMatch(const std::string& matchId) const = 0;
    virtual int TournamentRoundPlayedInTotal() const = 0;
    virtual bool CheckTierCompleted(const std::string& tournamentId, int tier) const = 0;
    virtual bool CheckTournamentCompleted(const std::string& tournamentId) const = 0;
};

} // namespace plinkary

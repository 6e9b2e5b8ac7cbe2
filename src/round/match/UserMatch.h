#pragma once

#include "core/saves/IProfileData.h"
#include "round/match/CloudMatchData.h"
#include "round/match/MatchData.h"

namespace plinkary {

/// What this device has shown of one round.
struct UserRoundData {
    PV_RECORD(UserRoundData, (), revealed)

    bool revealed = false;
};

/// What this device has shown of one match. It is saved as a part of `UserMatch`.
class UserMatchData final : public IProfileData {
public:
    PV_RECORD(UserMatchData, (IProfileData), matchId, lastRoundIndex, lastNumberOfRound, endGameShown,
              completionReported, (myLastUpdatTime, "myLastUpdatTime", AsTicks), rounds)

    UserRoundData& GetOrCreateRound(int roundIndex) { return rounds[roundIndex]; }

    std::string matchId;
    /// The round that the result screen last showed, and how many there were then.
    int lastRoundIndex = 0;
    int lastNumberOfRound = 0;
    bool endGameShown = false;
    /// The end of the match has been counted, which must happen once only.
    bool completionReported = false;
    /// The local time of the player's last turn, from which a bot's waiting time runs.
    DateTime myLastUpdatTime;
    OrderedMap<int, UserRoundData> rounds;
};

/// The player's matches on this device.
class UserMatch final : public IProfileData {
public:
    PV_RECORD(UserMatch, (IProfileData), enableModeSelect, matches, userMatches, cloudMatches)

    /// Each gives null for an unknown id.
    MatchPtr FindMatch(const std::string& matchId) const { return FindById(matches, matchId); }
    std::shared_ptr<UserMatchData> FindUserMatch(const std::string& matchId) const;
    std::shared_ptr<CloudMatchData> FindCloudMatch(const std::string& matchId) const;

    /// Does not save.
    void DeleteMatch(std::string matchId);
    /// Saves.
    void RemoveAllTournamentMatches();

    /// The settings switch that each new match copies.
    bool enableModeSelect = false;
    std::vector<MatchPtr> matches;
    /// Both by match id.
    OrderedMap<std::string, std::shared_ptr<UserMatchData>> userMatches;
    OrderedMap<std::string, std::shared_ptr<CloudMatchData>> cloudMatches;

private:
    void OnDeserialized() { std::erase(matches, nullptr); }
};

} // namespace plinkary

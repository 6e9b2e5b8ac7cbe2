#pragma once

#include "engine/Object.h"
#include "matches/sync/MatchCleanUp.h"
#include "round/match/MatchData.h"

#include <memory>
#include <vector>

namespace plinkary {

struct BC_MatchData;
class BrainCloudSystem;
class FindMatches;
class MatchManager;
class PVGameDatabase;
class PlayerDetails;
class TurnSender;
class UserInfoManager;

/// Brings the backend's matches onto the device, and has what the backend lacks sent again.
class MatchFetcher final : public Object {
public:
    MatchFetcher(MatchManager& manager, TurnSender& sender, PlayerDetails& playerDetails)
        : _manager(manager), _sender(sender), _playerDetails(playerDetails), _cleanUp(manager) {}

    std::shared_ptr<FindMatches> FetchAllMatches();
    bool Fetched() const;

private:
    void OnFetchSuccess(const std::vector<BC_MatchData>& fetchedMatches);
    void Merge(const BC_MatchData& fetched);
    void MergeInto(const MatchPtr& local, const BC_MatchData& fetched);
    /// A peer chooses the summary's id, and must not overwrite another match with it.
    bool IsSameMatch(const MatchData& local, const BC_MatchData& fetched) const;
    void TakeHeader(const BC_MatchData& fetched) const;
    void DeleteAtBackend(const BC_MatchData& fetched) const;
    void ResendFirstTurns() const;

    Inject<BrainCloudSystem> _brainCloud{this};
    Inject<PVGameDatabase> _database{this};
    Inject<UserInfoManager> _userInfoManager{this};
    MatchManager& _manager;
    TurnSender& _sender;
    PlayerDetails& _playerDetails;
    MatchCleanUp _cleanUp;
    DateTime _lastFetch;
};

} // namespace plinkary

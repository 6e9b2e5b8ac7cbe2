#pragma once

#include "engine/Object.h"

#include <memory>
#include <string>

namespace plinkary {

class BrainCloudRequest;
class BrainCloudSystem;
class GameData;
class MatchData;
class UserInfoManager;
class UserMatch;

/// Keeps the names and pictures inside the stored matches up to date.
class PlayerDetails final : public Object {
public:
    /// Refreshes now, and whenever the player's own details may have changed.
    void Start();
    /// Refreshes and saves all matches when one differs from its backend header.
    void UpdateIfNeeded() const;
    /// From the match's header, and then from the local player's profile. Does not save.
    void UpdatePlayerProfile(const std::string& matchId) const;

private:
    bool NeedUpdatePlayerProfile(const MatchData& match) const;
    void OnRequestSuccess(const BrainCloudRequest& request) const;
    std::shared_ptr<UserMatch> Stored() const;

    Inject<GameData> _gameData{this};
    Inject<BrainCloudSystem> _brainCloud{this};
    Inject<UserInfoManager> _userInfoManager{this};
};

} // namespace plinkary

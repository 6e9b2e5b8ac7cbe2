#pragma once

#include "engine/Object.h"
#include "round/match/MatchData.h"

namespace plinkary {

class BrainCloudSystem;
class GameEventManager;
class LocalizationSystem;
class MatchManager;
class PVGameDatabase;
class UserInfoManager;

/// Gets the player a match against a random opponent: a bot when one is due, else a person of the same rank, else any
/// person, else a bot after all.
class OpponentFinder final : public Object {
public:
    /// `onDone` gets a new or running match, or null when the search has failed. It may run within the call.
    void Find(Callback<const MatchPtr&> onDone);
    /// A match with a fake friend, who are made when there are none yet.
    MatchPtr MatchWithFakeFriend() const;

private:
    using ProfilePtr = std::shared_ptr<Profile>;

    void SearchBackend(bool ranked);
    void OnSearchComplete(const std::vector<ProfilePtr>& profiles);
    void OnSearchFailed(int reasonCode);
    /// Null, for want of a bot, fails the search.
    void FindOrCreateMatch(const ProfilePtr& profile);
    void FinishWith(const Profile& opponent);

    ProfilePtr RandomBotOpponent() const;
    ProfilePtr RandomAIBotOpponent() const;
    MatchPtr RunningMatchWith(const Profile& player) const;

    Inject<PVGameDatabase> _database{this};
    Inject<MatchManager> _matchManager{this};
    Inject<UserInfoManager> _userInfoManager{this};
    Inject<LocalizationSystem> _localization{this};
    Inject<BrainCloudSystem> _brainCloud{this};
    Inject<GameEventManager> _gameEvent{this};

    Callback<const MatchPtr&> _onDone;
    /// Whether the last search of the backend asked for the player's rank.
    bool _isRankedMatchRequesting = false;
};

} // namespace plinkary

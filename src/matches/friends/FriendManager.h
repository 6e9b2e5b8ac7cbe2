#pragma once

#include "backend/players/PlayerSources.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>

namespace plinkary {

class BrainCloudRequest;
class BrainCloudSystem;
class FriendRequests;
class GameData;
class PVGameDatabase;
class UIManager;
class UserFriends;
class UserInfoManager;

/// Keeps the player's friend list, here and at the backend. The list only grows; `OnFriendAdd` tells of each addition.
class FriendManager final : public Component, public IFriendList {
public:
    using ProfilePtr = std::shared_ptr<Profile>;

    FriendManager();
    ~FriendManager() override;

    /// The friends whose summaries are cached.
    UserInfoList friends() const;
    std::vector<ProfilePtr> FriendProfiles() const override;
    /// Null for anybody else.
    ProfilePtr GetFriend(const std::string& id) const;
    bool IsFriended(const std::string& id) const { return GetFriend(id) != nullptr; }

    /// Whether the list was read recently enough to go by.
    bool Fetched() const;
    /// The callback is told whether the list was read.
    void LoadBrainCloudFriends(Callback<bool> callback = {});

    /// False when they are a friend already.
    bool AddFriend(const Profile& profile, bool thenSave);
    /// Looks the player up first. The callback gets null for a player without a profile, and nothing on a failure.
    void AddFriend(const std::string& friendId, Callback<const ProfilePtr&> callback = {});
    /// Adds the player behind the profile's social id.
    void AddFacebookFriend(Profile profile);

    /// Asking to be friends, and answering.
    FriendRequests& Requests() const { return *_requests; }
    void Save() const;

private:
    void Start() override;
    void OnRequestSuccess(const BrainCloudRequest& request);
    bool ReadFriendList(const std::string& jsonResponse);
    std::shared_ptr<UserFriends> userFriends() const;

    Inject<PVGameDatabase> _database{this};
    Inject<GameData> _gameData{this};
    Inject<UserInfoManager> _userInfoManager{this};
    Inject<UIManager> _uiManager{this};
    Inject<BrainCloudSystem> _brainCloud{this};
    std::unique_ptr<FriendRequests> _requests;
};

} // namespace plinkary

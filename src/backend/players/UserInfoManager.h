#pragma once

#include "backend/players/LocalCache.h"
#include "engine/scene/Component.h"

namespace plinkary {

class BrainCloudRequest;
class BrainCloudSystem;
class GameData;
class IBotRoster;
class IFriendList;
class PVGameDatabase;

/// The directory of players: the local one, friends, bots and anybody met in a match.
class UserInfoManager final : public Component {
public:
    static constexpr char defaultAvatarUrl[] =
        "https://plinkary.invalid/content/PlinkaryVorn/1.0.0/avatar/DefaultAvatar.png";

    /// Both follow the current records, which a login replaces.
    UserInfoPtr Mine() const;
    static std::shared_ptr<Profile> MyProfile();
    std::shared_ptr<LocalCache> GetLocalCache() const;

    /// The friends whose summaries are cached, then the fake ones.
    UserInfoList Friends() const;

    /// Answers within the call while the player's entry is young, and otherwise asks the backend.
    void RequestUserInfo(const std::string& userId, Callback<const UserInfoPtr&> onSuccess = {},
                         Callback<const std::string&> onFailure = {});
    /// Looks in memory only; null for a stranger.
    UserInfoPtr FindUserInfo(std::string_view id) const;

    bool IsBot(std::string_view id) const { return FindPlayerById(bots, id) != nullptr; }
    bool IsBotAI(std::string_view id) const { return FindPlayerById(newbotAIs, id) != nullptr; }
    bool IsFakeFriend(std::string_view id) const { return FindPlayerById(fakeFriends, id) != nullptr; }
    bool IsNormalPlayer(std::string_view id) const { return !IsBot(id) && !IsBotAI(id) && !IsFakeFriend(id); }

    std::string GetMultiplayerRankedId() const;

    /// Null when there is nobody to pick.
    std::shared_ptr<Profile> PickRandomOpponent() const;
    std::shared_ptr<Profile> PickRandomAIOpponent() const;

    void CreateFakeFriends();
    /// A name always yields the same statistics.
    static UserInfoPtr FakeData(std::string userId, std::string userName, std::string avatar);
    /// False when there is a friend with that id already.
    bool AddFakeFriend(const UserInfoPtr& userInfo, bool addFirst);

    UserInfoList bots;
    UserInfoList newbotAIs;
    UserInfoList fakeFriends;

private:
    void Start() override;

    void LoadBots();
    void RequestFriends();
    void OnRequestSuccess(BrainCloudRequest& request);
    void FetchSummary(const std::string& userId, Callback<const UserInfoPtr&> onSuccess,
                      Callback<const std::string&> onFailure);

    Inject<GameData> _gameData{this};
    Inject<PVGameDatabase> _database{this};
    Inject<IFriendList> _friendList{this};
    Inject<IBotRoster> _botRoster{this};
    Inject<BrainCloudSystem> _brainCloudSystem{this};
};

} // namespace plinkary

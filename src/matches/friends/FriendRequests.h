#pragma once

#include "engine/Object.h"
#include "matches/friends/UserFriends.h"

#include <memory>
#include <string>

namespace plinkary {

class BrainCloudSystem;
struct EventData;
class FriendManager;
struct FriendRequestData;
class GameData;
class LocalizationSystem;
class UIManager;
class UserInfoManager;

/// Asks other players to be friends and answers them, through the backend's events.
class FriendRequests final : public Object {
public:
    explicit FriendRequests(FriendManager& friends) : _friends(friends) {}

    void SendFriendRequest(const std::string& friendId);
    void SendConfirmFriendRequest(const std::string& requesterId, bool accept) const;
    /// Reads the incoming events and processes each.
    void GetEvents();
    /// Handles and then deletes a request or a confirmation. Any other event is left alone.
    void ProcessEvent(const EventData& event);
    void CancelEvent(const std::string& eventId) const;
    void DeleteEvent(const std::string& eventId) const;

    void AddOutRequest(const std::string& friendId, const std::string& eventId) const;
    void AddInRequest(const std::string& friendId, InRequestState state) const;
    void IgnoreOutRequest(const std::string& friendId) const;
    void DeleteOutRequest(const std::string& friendId, bool thenSave) const;
    void DeleteInRequest(const std::string& friendId, bool thenSave) const;

private:
    void ProcessFriendRequest(const EventData& event);
    void ProcessFriendConfirm(const EventData& event);
    void Ask(const Profile& requester);
    void Accept(const Profile& requester);
    FriendRequestData AboutMe() const;
    /// Null when there is none.
    OutRequestFriend* FindOutRequest(const std::string& friendId) const;
    InRequestFriend* FindInRequest(const std::string& friendId) const;
    UserFriends& Stored() const;

    Inject<GameData> _gameData{this};
    Inject<UserInfoManager> _userInfoManager{this};
    Inject<LocalizationSystem> _localization{this};
    Inject<UIManager> _uiManager{this};
    Inject<BrainCloudSystem> _brainCloud{this};
    FriendManager& _friends;
};

} // namespace plinkary

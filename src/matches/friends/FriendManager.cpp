/*
 * Keeps the saved friend list in step with the backend. Every addition goes through the AddFriend
 * that takes a profile: it clears pending requests, appends a copy, informs the backend and then
 * the listeners. A fetched list passes through ReadFriendList, which adds the unknown players and
 * stamps the time that Fetched later compares.
 */
#include "matches/friends/FriendManager.h"

#include "backend/players/LocalCache.h"
#include "backend/players/UserInfoManager.h"
#include "backend/requests/AccountRequests.h"
#include "backend/requests/PlayerRequests.h"
#include "backend/requests/ReplyReader.h"
#include "backend/scheduler/BrainCloudSystem.h"
#include "core/config/PVGameDatabase.h"
#include "core/config/tables/GeneralConfig.h"
#include "core/player/UserProfile.h"
#include "core/saves/GameData.h"
#include "foundation/time/DeviceClock.h"
#include "matches/friends/FriendRequests.h"
#include "matches/friends/LoggedReply.h"
#include "matches/friends/UserFriends.h"
#include "platform/backend/IBackendClient.h"
#include "ui/manager/UIManager.h"

namespace plinkary {

// The manager is still being built here, so FriendRequests may only store the reference.
FriendManager::FriendManager() : _requests(std::make_unique<FriendRequests>(*this)) {}

// Defined here because the header only declares FriendRequests, and the unique pointer needs the
// whole type to delete it.
FriendManager::~FriendManager() = default;

// A list that is still fresh is not loaded at the start, but a later login or reconnect loads it
// regardless.
void FriendManager::Start() {
    if (_gameData->GetProfileData<UserProfile>()->Logged() && !Fetched()) {
        LoadBrainCloudFriends();
    }
    _brainCloud->OnRequestSuccess.Connect(
        this, [this](const BrainCloudRequest& request, const std::string&) { OnRequestSuccess(request); });
}

void FriendManager::OnRequestSuccess(const BrainCloudRequest& request) {
    if (request.Is<Login>() || request.Is<Reconnect>()) {
        _uiManager->ShowLoading();
        // The callback also runs on a failure, with false, so the loading screen does not stay up.
        LoadBrainCloudFriends({this, [this] { _uiManager->HideLoading(); }});
    }
}

UserInfoList FriendManager::friends() const {
    return _userInfoManager->GetLocalCache()->FindBy(userFriends()->friends);
}

std::vector<FriendManager::ProfilePtr> FriendManager::FriendProfiles() const {
    return userFriends()->friends;
}

FriendManager::ProfilePtr FriendManager::GetFriend(const std::string& id) const {
    return FindById(userFriends()->friends, id);
}

bool FriendManager::Fetched() const {
    const auto cache = _userInfoManager->GetLocalCache();
    // The limit itself is already too old: with a limit of 60, an age of 59 passes and 60 does
    // not.
    return !cache->ignoreLocalCache &&
           DeviceClock::Now() - cache->lastFetchFriendList < _database->Get<GeneralConfig>()->GetCacheFriendInfoTime();
}

void FriendManager::LoadBrainCloudFriends(Callback<bool> callback) {
    const auto onReply = [this, callback](const std::string& reply) { callback(ReadFriendList(reply)); };
    const auto onFailure = [callback] { callback(false); };
    _brainCloud->BrainCloud().ListFriends(LoggedReply("Friends", {this, onReply}, {this, onFailure}));
}

bool FriendManager::ReadFriendList(const std::string& jsonResponse) {
    const auto list = ReadReplyData<BC_ResponseListFriend>(jsonResponse);
    // An unreadable reply leaves the time stamp alone, so it does not make the list look fresh.
    if (!list) {
        return false;
    }
    for (const FriendData& data : list->friends) {
        AddFriend({.id = data.playerId,
                   .name = data.name,
                   .avatar = data.pictureUrl,
                   .socialId = data.externalData ? data.externalData->externalId : "",
                   .authName = AuthName::Anonymous},
                  false);
    }
    // One save covers the whole loop, including requests that AddFriend removed for players who
    // were friends already.
    Save();

    const auto cache = _userInfoManager->GetLocalCache();
    cache->lastFetchFriendList = DeviceClock::Now();
    cache->Save();
    return true;
}

bool FriendManager::AddFriend(const Profile& profile, bool thenSave) {
    // Requests go before the friend check, so that leftovers are cleared for a known friend too.
    _requests->DeleteInRequest(profile.id, false);
    _requests->DeleteOutRequest(profile.id, false);
    if (IsFriended(profile.id)) {
        return false;
    }
    const auto added = std::make_shared<Profile>(profile);
    userFriends()->friends.push_back(added);
    _brainCloud->Request(std::make_shared<AddFriends>(std::vector{added->id}));
    // Listeners can already find the friend in the list, but it may not be saved yet.
    OnFriendAdd.Emit(added);
    if (thenSave) {
        Save();
    }
    return true;
}

void FriendManager::AddFriend(const std::string& friendId, Callback<const ProfilePtr&> callback) {
    if (const ProfilePtr known = GetFriend(friendId)) {
        callback(known);
        return;
    }
    const auto onInfo = [this, callback](const UserInfoPtr& info) {
        const ProfilePtr profile = info ? info->profile : nullptr;
        if (profile) {
            AddFriend(*profile, true);
        }
        // This is the looked-up profile, not the copy that AddFriend put in the list.
        callback(profile);
    };
    _userInfoManager->RequestUserInfo(friendId, {this, onInfo});
}

void FriendManager::AddFacebookFriend(Profile profile) {
    if (IsFriended(profile.id)) {
        return;
    }
    const auto onReply = [this, profile](const std::string& reply) mutable {
        if (const auto player = ReadReplyData<BC_ResponseGetFacebook>(reply)) {
            // The backend's player id replaces the given one before AddFriend, which repeats the
            // friend check with it.
            profile.id = player->playerId;
            AddFriend(profile, true);
        }
    };
    _brainCloud->BrainCloud().GetProfileForFacebookId(profile.socialId, LoggedReply("GetByFb", {this, onReply}));
}

void FriendManager::Save() const {
    userFriends()->Save();
}

std::shared_ptr<UserFriends> FriendManager::userFriends() const {
    return _gameData->GetProfileData<UserFriends>();
}

} // namespace plinkary

/*
 * Finds players by id among the local records, friends, bots and the local cache, and fetches a
 * summary from the backend when an entry is missing or old. A fetched player is cached and saved
 * before the caller hears of it. Friends is built from that cache, so a real friend appears only
 * once a summary has arrived. Start loads the bots, revives fake friends and requests the real
 * ones, and certain account requests repeat that last step when they succeed.
 */
#include "backend/players/UserInfoManager.h"

#include "backend/cloud/ProfileDownload.h"
#include "backend/players/PlayerSources.h"
#include "backend/requests/AccountRequests.h"
#include "backend/scheduler/BrainCloudSystem.h"
#include "core/config/PVGameDatabase.h"
#include "core/config/tables/GeneralConfig.h"
#include "core/config/tables/MultiplayerConfig.h"
#include "core/player/UserProfile.h"
#include "core/saves/GameData.h"
#include "foundation/Random.h"
#include "foundation/net/Url.h"
#include "foundation/text/StringHash.h"
#include "foundation/time/DeviceClock.h"
#include "round/statistics/UserStatistic.h"

#include <random>

namespace plinkary {
namespace {

// The first name also serves Start as the sign that the cache holds fake friends.
constexpr std::array dummyNames{"Alice", "Ben", "Chloe", "David", "Emma", "Frank", "Grace", "Henry", "Ivy", "Jack"};

// The result is both id and name: Alice becomes "AI Alice".
std::string FakeFriendName(std::string_view firstName) {
    return "AI " + std::string(firstName);
}

std::shared_ptr<Profile> RandomProfileOf(const UserInfoList& players) {
    return players.empty() ? nullptr : ChooseRandomly(players)->profile;
}

} // namespace

void UserInfoManager::Start() {
    if (_friendList) {
        _friendList->OnFriendAdd.Connect(this, [this](const auto& profile) { RequestUserInfo(profile->id); });
    }
    _brainCloudSystem->OnRequestSuccess.Connect(this, [this](const BrainCloudRequest& request, const std::string&) {
        if (request.Is<Login>() || request.Is<Reconnect>() || request.Is<GetSingleton>() ||
            request.Is<RestoreLostRecords>()) {
            RequestFriends();
        }
    });
    // Emptied before the look for fake friends below, so with the switch on they do not come back.
    if (GetLocalCache()->ignoreLocalCache) {
        GetLocalCache()->Clear();
    }
    LoadBots();
    // Fake friends that a tester once made stay, so that their matches go on after a restart.
    if (GetLocalCache()->FindUserInfo(FakeFriendName(dummyNames.front()))) {
        CreateFakeFriends();
    }
    RequestFriends();
}

void UserInfoManager::LoadBots() {
    if (!_botRoster) {
        return;
    }
    bots = _botRoster->SimpleBots();
    newbotAIs = _botRoster->AIBots();
    const std::string version = _database->Get<MultiplayerConfig>()->OverridableVersion();
    for (const UserInfoList* kind : {&bots, &newbotAIs}) {
        for (const UserInfoPtr& bot : *kind) {
            // The roster shares the tables' own profiles, so this writes to those very objects.
            bot->profile->multiplayerVersion = version;
        }
    }
}

void UserInfoManager::RequestFriends() {
    if (_friendList) {
        for (const auto& profile : _friendList->FriendProfiles()) {
            RequestUserInfo(profile->id);
        }
    }
}

UserInfoPtr UserInfoManager::Mine() const {
    // Each call makes a new wrapper around the saved objects, so compare players by id, not by
    // pointer.
    return std::make_shared<UserInfo>(_gameData->GetProfileData<UserProfile>()->profile,
                                      _gameData->GetProfileData<UserStatistic>()->statistic);
}

std::shared_ptr<Profile> UserInfoManager::MyProfile() {
    return GameData::Instance().GetProfileData<UserProfile>()->profile;
}

std::shared_ptr<LocalCache> UserInfoManager::GetLocalCache() const {
    return _gameData->GetProfileData<LocalCache>();
}

UserInfoList UserInfoManager::Friends() const {
    UserInfoList friends = _friendList ? GetLocalCache()->FindBy(_friendList->FriendProfiles()) : UserInfoList();
    // Fake friends are not taken from the friend list, so they are added here.
    friends.insert(friends.end(), fakeFriends.begin(), fakeFriends.end());
    return friends;
}

void UserInfoManager::RequestUserInfo(const std::string& userId, Callback<const UserInfoPtr&> onSuccess,
                                      Callback<const std::string&> onFailure) {
    if (userId.empty()) {
        onFailure({});
        return;
    }
    const UserInfoPtr known = FindUserInfo(userId);
    // A player without a stamp gets an infinitely old one. With a cache time of 60 seconds, an
    // entry aged 59 is served and one aged 60 is fetched; known bots and fake friends are served
    // at any age.
    const TimeSpan age = DeviceClock::Now() - GetLocalCache()->FindOrCreateFriendInfoCache(userId).lastTimeUpdate;
    if (known && (age < _database->Get<GeneralConfig>()->GetCacheFriendInfoTime() || !IsNormalPlayer(userId))) {
        onSuccess(known);
    } else {
        FetchSummary(userId, std::move(onSuccess), std::move(onFailure));
    }
}

void UserInfoManager::FetchSummary(const std::string& userId, Callback<const UserInfoPtr&> onSuccess,
                                   Callback<const std::string&> onFailure) {
    const auto request = std::make_shared<GetSingletonSummary>(userId);
    request->OnSuccess.Connect(this, [this, onSuccess](const std::shared_ptr<ProfileData>& summary) {
        const auto player = std::make_shared<UserInfo>(summary->GetData<UserProfile>()->profile,
                                                       summary->GetData<UserStatistic>()->statistic);
        // Stored first, so that the callback can already find the player. The cache is looked up
        // at this point because a login may have replaced it since the request.
        GetLocalCache()->CacheUserInfo(player, false);
        GetLocalCache()->Save();
        onSuccess(player);
    });
    request->OnFailure.Connect(std::move(onFailure));
    _brainCloudSystem->Request(request);
}

UserInfoPtr UserInfoManager::FindUserInfo(std::string_view id) const {
    // The local player comes first, so their id yields the live records and not a cached copy.
    for (const UserInfoList& players : {UserInfoList{Mine()}, Friends(), bots, newbotAIs}) {
        if (const UserInfoPtr player = FindPlayerById(players, id)) {
            return player;
        }
    }
    return GetLocalCache()->FindUserInfo(id);
}

std::string UserInfoManager::GetMultiplayerRankedId() const {
    return _database->Get<MultiplayerConfig>()->GetRankId(Mine()->statistic->playedRound);
}

std::shared_ptr<Profile> UserInfoManager::PickRandomOpponent() const {
    return RandomProfileOf(Friends());
}

std::shared_ptr<Profile> UserInfoManager::PickRandomAIOpponent() const {
    // Draws from the fake friends, not from newbotAIs.
    return RandomProfileOf(fakeFriends);
}

void UserInfoManager::CreateFakeFriends() {
    const Url defaultAvatar = Url::Parse(defaultAvatarUrl).value();
    for (const std::string firstName : dummyNames) {
        const std::string name = FakeFriendName(firstName);
        // Resolving replaces the last part of the path, so Alice.png takes the place of
        // DefaultAvatar.png in the same folder.
        const UserInfoPtr player = FakeData(name, name, defaultAvatar.Resolve(firstName + ".png").value().ToString());
        // Must come before the player joins fakeFriends: Friends includes that list, so the check
        // would find the player there and skip the cache.
        AddFakeFriend(player, false);
        fakeFriends.push_back(player);
    }
    GetLocalCache()->Save();
}

UserInfoPtr UserInfoManager::FakeData(std::string userId, std::string userName, std::string avatar) {
    // The name is the seed. A plain remainder is used because the standard fixes the numbers of
    // mt19937 but not those of its distributions. A draw of 1234567 gives 67 below 100 and 567
    // below 1000. Reordering the draws below would change every name's statistics.
    std::mt19937 generator(static_cast<std::uint32_t>(StringHash(userName)));
    const auto below = [&generator](unsigned limit) { return static_cast<int>(generator() % limit); };

    const auto player = std::make_shared<UserInfo>();
    player->profile->id = std::move(userId);
    player->profile->name = std::move(userName);
    player->profile->avatar = std::move(avatar);
    player->statistic->commonAnswers = below(100);
    player->statistic->unCommonAnswers = below(100);
    player->statistic->rareAnswers = below(100);
    player->statistic->leaderboardScore = below(1000);
    return player;
}

// Touches only the cache; adding to fakeFriends and saving are left to the caller.
bool UserInfoManager::AddFakeFriend(const UserInfoPtr& userInfo, bool addFirst) {
    if (FindPlayerById(Friends(), userInfo->profile->id)) {
        return false;
    }
    GetLocalCache()->CacheUserInfo(userInfo, addFirst);
    return true;
}

} // namespace plinkary

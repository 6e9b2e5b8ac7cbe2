#pragma once

#include "backend/players/UserInfo.h"
#include "core/saves/IProfileData.h"

#include <vector>

namespace plinkary {

using UserInfoPtr = std::shared_ptr<UserInfo>;
using UserInfoList = std::vector<UserInfoPtr>;

/// The first entry with that profile id, or null.
UserInfoPtr FindPlayerById(const UserInfoList& players, std::string_view id);

/// When a player's summary was last stored, by the device's local clock.
struct FriendInfoCacheItem {
    PV_RECORD(FriendInfoCacheItem, (), userId, (lastTimeUpdate, "lastTimeUpdate", AsTicks))

    std::string userId;
    DateTime lastTimeUpdate{};
};

/// The rows of one leaderboard as they were last read.
struct LeaderBoardCache {
    PV_RECORD(LeaderBoardCache, (), id, (lastUpdate, "lastUpdate", AsTicks), userInfos)

    DateTime LastUpdateTime() const { return lastUpdate; }

    std::string id;
    DateTime lastUpdate{};
    UserInfoList userInfos{};
};

/// Other players and leaderboards as the backend last gave them. It never leaves the device.
class LocalCache final : public IProfileData {
public:
    PV_RECORD(LocalCache, (IProfileData), ignoreLocalCache, userInfos, leaderBoards, items,
              (lastFetchFriendList, "lastFetchFriendList", AsTicks))
    PV_RECORD_TRAITS(IgnoreProfileData)

    /// Both replace the player's earlier entry and stamp it. They leave saving to the caller.
    void AddToCache(UserInfoList& list, UserInfoPtr userInfo, bool addFirst);
    void CacheUserInfo(UserInfoPtr userInfo, bool addFirst) { AddToCache(userInfos, std::move(userInfo), addFirst); }

    UserInfoPtr FindUserInfo(std::string_view userId) const { return FindPlayerById(userInfos, userId); }
    /// In the order of the cache.
    UserInfoList FindBy(const std::vector<std::shared_ptr<Profile>>& profiles) const;

    /// The references hold until the next call. A new stamp or board is infinitely old.
    FriendInfoCacheItem& FindOrCreateFriendInfoCache(const std::string& userId);
    LeaderBoardCache& FindOrCreateLeaderBoard(const std::string& id);
    /// Stamps the board and saves.
    void UpdateLeaderboard(const std::string& id, UserInfoList rows);

    /// Forgets the players but not the boards, and does not save.
    void Clear();

    /// A tester's switch: nothing is served from the cache.
    bool ignoreLocalCache = false;
    UserInfoList userInfos;
    std::vector<LeaderBoardCache> leaderBoards;
    std::vector<FriendInfoCacheItem> items;
    DateTime lastFetchFriendList;

private:
    void OnDeserialized();

    FriendInfoCacheItem _unkeptStamp;
};

} // namespace plinkary

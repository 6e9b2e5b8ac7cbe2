/*
 * Keeps player summaries and leaderboard rows between requests. AddToCache leaves one entry per id
 * in the list it fills and stamps the player with the device's clock, and callers judge the
 * entry's age by that stamp. Lookups read an entry's profile unchecked, so entries without a
 * profile or statistic are dropped after loading.
 */
#include "backend/players/LocalCache.h"

#include "foundation/time/DeviceClock.h"

namespace plinkary {
namespace {

void DropIncomplete(UserInfoList& players) {
    std::erase_if(players, [](const UserInfoPtr& player) { return !player || !player->profile || !player->statistic; });
}

} // namespace

UserInfoPtr FindPlayerById(const UserInfoList& players, std::string_view id) {
    const auto found = std::ranges::find_if(players, [&](const auto& player) { return player->profile->id == id; });
    return found != players.end() ? *found : nullptr;
}

void LocalCache::AddToCache(UserInfoList& list, UserInfoPtr userInfo, bool addFirst) {
    // Copied, because userInfo is moved into the list before the stamp needs the id.
    const std::string id = userInfo->profile->id;
    std::erase_if(list, [&](const UserInfoPtr& player) { return player->profile->id == id; });
    list.insert(addFirst ? list.begin() : list.end(), std::move(userInfo));
    FindOrCreateFriendInfoCache(id).lastTimeUpdate = DeviceClock::Now();
}

UserInfoList LocalCache::FindBy(const std::vector<std::shared_ptr<Profile>>& profiles) const {
    UserInfoList found;
    // Walks the cache, not the wanted profiles, so a profile wanted twice adds no second entry.
    std::ranges::copy_if(userInfos, std::back_inserter(found), [&](const UserInfoPtr& player) {
        return std::ranges::any_of(profiles,
                                   [&](const auto& wanted) { return wanted && wanted->id == player->profile->id; });
    });
    return found;
}

FriendInfoCacheItem& LocalCache::FindOrCreateFriendInfoCache(const std::string& userId) {
    if (ignoreLocalCache) {
        // While the cache is ignored, every call overwrites this one slot, so no stamp is kept.
        return _unkeptStamp = {.userId = userId};
    }
    const auto stamp = std::ranges::find(items, userId, &FriendInfoCacheItem::userId);
    return stamp != items.end() ? *stamp : items.emplace_back(FriendInfoCacheItem{.userId = userId});
}

LeaderBoardCache& LocalCache::FindOrCreateLeaderBoard(const std::string& id) {
    if (const auto board = std::ranges::find(leaderBoards, id, &LeaderBoardCache::id); board != leaderBoards.end()) {
        return *board;
    }
    leaderBoards.push_back({.id = id});
    Save();
    return leaderBoards.back();
}

void LocalCache::UpdateLeaderboard(const std::string& id, UserInfoList rows) {
    // A new board is saved twice: empty by this lookup, then with its rows.
    LeaderBoardCache& board = FindOrCreateLeaderBoard(id);
    board.userInfos = std::move(rows);
    board.lastUpdate = DeviceClock::Now();
    Save();
}

// The stamps go together with the players; the time of the last friend list fetch stays.
void LocalCache::Clear() {
    userInfos.clear();
    items.clear();
}

void LocalCache::OnDeserialized() {
    DropIncomplete(userInfos);
    for (LeaderBoardCache& board : leaderBoards) {
        DropIncomplete(board.userInfos);
    }
}

} // namespace plinkary

/*
 * Answers from the friend list and from UserInfoManager, and reports no failures.
 */
#include "backend/players/PlayerDirectory.h"

#include "backend/players/PlayerSources.h"
#include "backend/players/UserInfoManager.h"

namespace plinkary {

bool PlayerDirectory::IsFriend(const std::string& userId) const {
    // Asks the list itself, so a friend without a cached summary counts too.
    return _friendList && std::ranges::any_of(_friendList->FriendProfiles(),
                                              [&](const auto& profile) { return profile->id == userId; });
}

void PlayerDirectory::RequestProfile(const std::string& userId, Callback<const Profile&> onSuccess) {
    if (const UserInfoPtr known = _userInfoManager->FindUserInfo(userId)) {
        // An entry in memory answers first; the request below may answer again with a newer one.
        onSuccess(*known->profile);
    }
    _userInfoManager->RequestUserInfo(
        userId, {onSuccess.GetOwner(), [onSuccess](const UserInfoPtr& info) { onSuccess(*info->profile); }});
}

} // namespace plinkary

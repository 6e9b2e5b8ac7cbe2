/*
 * Fills a friend's row with the name and picture from the profile.
 */
#include "matches/opponents/FriendItemView.h"

#include "backend/players/UserInfoManager.h"
#include "foundation/net/Url.h"

namespace plinkary {

void FriendItemView::Setup(UserInfoPtr info) {
    userInfo = std::move(info);
    _name->SetText(userInfo->profile->GetDisplayName());
    // Cleared first, so that a reused row does not show the former friend's picture during
    // loading.
    _avatar->SetSprite({});
    _avatar->Load(ToAvatarUrl(userInfo->profile->avatar, UserInfoManager::defaultAvatarUrl));
}

} // namespace plinkary

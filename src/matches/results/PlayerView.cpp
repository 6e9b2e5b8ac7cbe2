#include "matches/results/PlayerView.h"

#include "backend/players/UserInfoManager.h"

namespace plinkary {

void PlayerView::Init(const Profile& profile) {
    // The match's copy of a profile may be older than the directory's.
    const UserInfoPtr known = _userInfoManager->FindUserInfo(profile.id);
    _avatarView->SetProfile(known ? *known->profile : profile);
    _name->SetText(profile.GetDisplayName());
}

} // namespace plinkary

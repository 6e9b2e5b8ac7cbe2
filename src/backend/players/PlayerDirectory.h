/*
 * Gives the round screen a narrow view of players: it keeps no player data and passes questions on
 * to the friend list or the user info manager.
 */
#pragma once

#include "engine/scene/Component.h"
#include "round/screen/IPlayerDirectory.h"

namespace plinkary {

class IFriendList;
class UserInfoManager;

/// Answers the round screen's questions about players.
class PlayerDirectory final : public Component, public IPlayerDirectory {
public:
    bool IsFriend(const std::string& userId) const override;
    void RequestProfile(const std::string& userId, Callback<const Profile&> onSuccess) override;

private:
    Inject<IFriendList> _friendList{this};
    Inject<UserInfoManager> _userInfoManager{this};
};

} // namespace plinkary

#pragma once

#include "backend/players/LocalCache.h"
#include "foundation/Signal.h"

namespace plinkary {

/// The player's friends, as far as the directory needs them. While none is bound, there are no friends.
class IFriendList {
public:
    virtual ~IFriendList() = default;

    virtual std::vector<std::shared_ptr<Profile>> FriendProfiles() const = 0;

    Signal<const std::shared_ptr<Profile>&> OnFriendAdd;
};

/// The configured bots, in table order and sharing the tables' own profiles. While none is bound, there are no bots.
class IBotRoster {
public:
    virtual ~IBotRoster() = default;

    virtual UserInfoList SimpleBots() const = 0;
    virtual UserInfoList AIBots() const = 0;
};

} // namespace plinkary

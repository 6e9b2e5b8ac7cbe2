#pragma once

#include "core/player/Profile.h"
#include "core/saves/IProfileData.h"
#include "foundation/collections/Lists.h"

#include <memory>
#include <string>
#include <vector>

namespace plinkary {

enum class OutRequestState { RequestSent, Ignored };
PV_ENUM(OutRequestState, RequestSent, Ignored)

enum class InRequestState { Waiting, Ignored };
PV_ENUM(InRequestState, Waiting, Ignored)

/// A friend request that this player sent. Of the profile, only the id is filled.
struct OutRequestFriend : Profile {
    PV_RECORD(OutRequestFriend, (Profile), eventId, state)

    std::string eventId;
    OutRequestState state = OutRequestState::RequestSent;
};

/// A friend request that this player received. Of the profile, only the id is filled.
struct InRequestFriend : Profile {
    PV_RECORD(InRequestFriend, (Profile), state)

    InRequestState state = InRequestState::Waiting;
};

/// The player's friends, in the order in which they were added, and the requests that are not settled.
class UserFriends final : public IProfileData {
public:
    PV_RECORD(UserFriends, (IProfileData), friends, outRequestFriends, inRequestFriends)

    bool IsFriendWith(const std::string& userId) const { return FindById(friends, userId) != nullptr; }

    std::vector<std::shared_ptr<Profile>> friends;
    std::vector<OutRequestFriend> outRequestFriends;
    std::vector<InRequestFriend> inRequestFriends;

private:
    void OnDeserialized() { std::erase(friends, nullptr); }
};

} // namespace plinkary

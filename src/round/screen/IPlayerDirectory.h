#pragma once

#include "foundation/Callback.h"

#include <string>

namespace plinkary {

struct Profile;

/// What the round screen asks about other players. While nothing is bound, everyone is a stranger.
class IPlayerDirectory {
public:
    virtual ~IPlayerDirectory() = default;

    virtual bool IsFriend(const std::string& userId) const = 0;
    /// Answers at once with what is known, and again when the backend has replied. Never for an unknown player.
    virtual void RequestProfile(const std::string& userId, Callback<const Profile&> onSuccess) = 0;
};

} // namespace plinkary

#pragma once

#include <string>

namespace plinkary {

class FriendProfileScreen;

/// What the challenge button of a profile does.
enum class ActionChallenge {
    /// Goes to the running match with that player, or to a new one.
    OpenMatch,
    /// Returns to the screen below.
    AutoHide,
};

/// The parameter of `FriendProfileScreen`, passed by value.
struct FriendProfileParameter {
    std::string userId;
    ActionChallenge challenge = ActionChallenge::OpenMatch;
};

} // namespace plinkary

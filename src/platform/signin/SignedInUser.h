#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace plinkary {

/// An account of the stand-in sign-in, with a token that the backend accepts for it.
struct SignedInUser {
    /// From a reply of `SignInClient`; nothing when it cannot be read.
    static std::optional<SignedInUser> FromReply(std::string_view jsonResponse);

    std::string userId;
    std::string name;
    std::string token;
};

} // namespace plinkary

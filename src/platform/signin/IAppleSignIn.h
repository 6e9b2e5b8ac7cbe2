#pragma once

#include "foundation/Callback.h"

#include <string>

namespace plinkary {

/// Either an error, which giving up is too, or who has signed in. The name and the e-mail address may be empty.
struct AppleSignInResult {
    std::string error;
    std::string userId;
    std::string idToken;
    std::string displayName;
    std::string email;
};

/// The device's Apple sign-in.
class IAppleSignIn {
public:
    virtual ~IAppleSignIn() = default;

    /// Answers once, on a later frame.
    virtual void LogIn(Callback<const AppleSignInResult&> onResult) = 0;
};

} // namespace plinkary

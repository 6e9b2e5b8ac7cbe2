#pragma once

#include "foundation/Callback.h"
#include "foundation/net/BackendProtocol.h"
#include "platform/signin/SignedInUser.h"

namespace plinkary {

/// How the stand-ins have the player sign in.
class ISignInPrompt {
public:
    virtual ~ISignInPrompt() = default;

    /// Answers with nobody when the player gives up.
    virtual void Ask(IdentityKind provider, Callback<const std::optional<SignedInUser>&> onAnswer) = 0;
};

} // namespace plinkary

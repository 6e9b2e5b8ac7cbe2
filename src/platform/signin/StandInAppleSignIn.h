/*
 * Passes an Apple sign-in on to the injected prompt and turns its answer into a result: the user's
 * id, token and name, or an error when nobody signed in. The e-mail address stays empty either
 * way.
 */
#pragma once

#include "engine/Object.h"
#include "platform/signin/IAppleSignIn.h"
#include "platform/signin/ISignInPrompt.h"

namespace plinkary {

/// Apple sign-in by name and passphrase, against our own server.
class StandInAppleSignIn final : public Object, public IAppleSignIn {
public:
    void LogIn(Callback<const AppleSignInResult&> onResult) override {
        const auto report = [onResult](const std::optional<SignedInUser>& user) {
            onResult(user ? AppleSignInResult{.userId = user->userId, .idToken = user->token, .displayName = user->name}
                          : AppleSignInResult{.error = "The sign-in was cancelled"});
        };
        _prompt->Ask(IdentityKind::Apple, {this, report});
    }

private:
    Inject<ISignInPrompt> _prompt{this};
};

} // namespace plinkary

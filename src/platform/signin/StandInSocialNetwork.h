#pragma once

#include "engine/Object.h"
#include "platform/signin/ISocialNetwork.h"

namespace plinkary {

class ISignInPrompt;
class SignInClient;

/// A social network of names and passphrases, on our own server. Its user is kept in the credential store.
class StandInSocialNetwork final : public Object, public ISocialNetwork {
public:
    bool IsInitialized() const override { return _initialized; }
    void Initialize(Callback<> onDone) override;
    void ActivateApp() override {}

    bool IsLoggedIn() const override;
    void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                  Callback<const std::optional<SocialResult>&> onResult) override;
    void RefreshCurrentAccessToken(Callback<const SocialResult&> onResult) override;
    void LogOut() override;

    void Graph(const std::string& path, GraphMethod method, Callback<const SocialResult&> onResult) override;

private:
    void AnswerLater(Callback<const SocialResult&> onResult, SocialResult result);

    Inject<ISignInPrompt> _prompt{this};
    Inject<SignInClient> _client{this};
    bool _initialized = false;
};

} // namespace plinkary

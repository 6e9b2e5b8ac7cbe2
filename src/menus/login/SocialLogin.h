#pragma once

#include "engine/Object.h"

namespace plinkary {

class AccountManagementSystem;
class FacebookLoginService;
class GameEventManager;
class UIManager;

/// The way in through the social network, which both first screens offer.
class SocialLogin final : public Object {
public:
    /// Signs in there and then at the backend, under the loading cover. `onLoggedIn` is told whether the account is
    /// new; `onRefused` runs when the network has let nobody in.
    void LogIn(Callback<bool> onLoggedIn, Callback<> onRefused = {});
    /// Gives the player their own picture as an avatar, and a new account its bonus.
    void Welcome(bool isNewUser, Callback<> onDone);

private:
    void LogInAtBackend(const Callback<bool>& onLoggedIn);

    Inject<UIManager> _uiManager{this};
    Inject<GameEventManager> _gameEvent{this};
    Inject<FacebookLoginService> _facebookService{this};
    Inject<AccountManagementSystem> _accounts{this};
};

} // namespace plinkary

/*
 * Signs in at Facebook, then at the backend, and hands the caller one flag: whether the account is
 * new. Welcome is a separate step, which LoginScreen takes once it has hidden.
 */
#include "menus/login/SocialLogin.h"

#include "backend/accounts/AccountManagementSystem.h"
#include "backend/connectivity/OfflineGuard.h"
#include "backend/social/FacebookLoginService.h"
#include "core/events/GameEvent.h"
#include "core/events/GameEventManager.h"
#include "core/player/Profile.h"
#include "ui/avatars/AvatarImages.h"
#include "ui/manager/UIManager.h"

namespace plinkary {

void SocialLogin::LogIn(Callback<bool> onLoggedIn, Callback<> onRefused) {
    // Offline, neither callback runs and no cover is shown.
    if (!CheckOnline(*_uiManager)) {
        return;
    }
    // The callbacks are captured by copy, since the answer can come after LogIn has returned.
    const auto onAnswer = [=, this](bool success) {
        if (success) {
            // The cover stays up here; LogInAtBackend takes it down on success and on failure
            // alike.
            LogInAtBackend(onLoggedIn);
        } else {
            _uiManager->HideLoading();
            onRefused();
        }
    };
    _uiManager->ShowLoading();
    _facebookService->LogIn({this, onAnswer});
}

void SocialLogin::LogInAtBackend(const Callback<bool>& onLoggedIn) {
    const auto onProfile = [onLoggedIn](bool /*applyData*/, bool isNewUser) { onLoggedIn(isNewUser); };
    // The batch may outlast the screen, and the cover must go all the same.
    const Callback<> hideCover(&*_uiManager, &UIManager::HideLoading);
    _accounts->LoginFacebook({this, onProfile})->SetOnSuccess(hideCover).SetOnFailure(hideCover);
}

void SocialLogin::Welcome(bool isNewUser, Callback<> onDone) {
    _gameEvent->Track(GameEvent::Button::Facebook_Login);
    AvatarImages::Unlock(DefaultAvatar::FacebookImage);
    if (isNewUser) {
        // The bonus call takes over onDone, so the caller must not count on it having run when
        // Welcome returns.
        _accounts->AddFacebookLoginBonus(std::move(onDone));
    } else {
        onDone();
    }
}

} // namespace plinkary

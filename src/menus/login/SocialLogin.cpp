#include "menus/login/SocialLogin.h"

#include "backend/accounts/AccountManagementSystem.h"
#include "backend/connectivity/OfflineGuard.h"
#include "backend/social/FacebookLoginService.h"
#include "core/events/GameEvent.h"
#include "core/events/GameEventManager.h"
#include "core/inventory/UserInventory.h"
#include "core/player/Profile.h"
#include "core/saves/GameData.h"
#include "ui/manager/UIManager.h"

namespace plinkary {

void SocialLogin::LogIn(Callback<bool> onLoggedIn, Callback<> onRefused) {
    if (!CheckOnline(*_uiManager)) {
        return;
    }
    const auto onAnswer = [=, this](bool success) {
        if (success) {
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

    if (const auto inventory = _gameData->GetProfileData<UserInventory>();
        !inventory->Contains(DefaultAvatar::FacebookImage)) {
        inventory->inventoryQuantities[DefaultAvatar::FacebookImage] = 1;
        inventory->Save();
    }

    if (isNewUser) {
        _accounts->AddFacebookLoginBonus(std::move(onDone));
    } else {
        onDone();
    }
}

} // namespace plinkary

/*
 * Runs the first screen's buttons from the tap to the menu or to a restart. Facebook goes through
 * SocialLogin, Apple through the platform's sign-in and then the backend, and a guest through
 * AccountCreationScreen. What follows a login waits in a hide handler, so it starts after this
 * screen has gone. The transitions also drive the splash, an animator outside this screen that may
 * be absent.
 */
#include "menus/login/LoginScreen.h"

#include "backend/accounts/AccountManagementSystem.h"
#include "backend/connectivity/OfflineGuard.h"
#include "backend/players/UserInfoManager.h"
#include "core/config/PVGameDatabase.h"
#include "core/config/tables/GeneralConfig.h"
#include "core/player/AccountRecords.h"
#include "core/player/UserProfile.h"
#include "core/saves/GameData.h"
#include "core/startup/Bootstrap.h"
#include "engine/device/Device.h"
#include "platform/signin/IAppleSignIn.h"
#include "ui/dialogs/UIManagerExtension.h"
#include "ui/manager/UIManager.h"
#include "ui/scenes/MarkRef.h"
#include "ui/startup/LoadingLayer.h"

namespace plinkary {

class AccountCreationScreen;

namespace {

Animator* FindSplash() {
    // Null when the scene has no splash or its root has no animator; callers then skip the splash
    // steps.
    const Node* const root = MarkRef::Find("SplashRoot");
    return root ? Animator::Of(*root) : nullptr;
}

void CompleteLoadingScreen() {
    if (LoadingLayer* const layer = LoadingLayer::Find()) {
        layer->completed = true;
    }
}

} // namespace

void LoginScreen::Awake() {
    Log::Info("[Job] <color=#2e9947> LoginScreen Start  -----> {} s</color>", Time::RealtimeSinceStartup().count());
    const auto config = _database->Get<GeneralConfig>();
    _buttonFacebook->SetActive(config->facebookLogin);
    // The Apple button needs both the config's consent and an iPhone.
    _buttonApple->SetActive(config->appleLogin && Device::Get().platform == Platform::IPhone);

    _buttonFacebook->onClick.Connect(this, &LoginScreen::OnLogginFB);
    _buttonApple->onClick.Connect(this, &LoginScreen::OnLogginApple);
    _buttonGuest->onClick.Connect(this, &LoginScreen::OnLoginAsGuestClicked);
}

Routine LoginScreen::TransitionEnter(Param) {
    _animator->SetTrigger("appear");
    if (Animator* const splash = FindSplash()) {
        splash->SetTrigger("show-bot");
        // The first entrance triggers only "show-bot". Once an exit has played "hide-mid", coming
        // back has to trigger "show-mid" as well.
        if (_didTransitionExit) {
            splash->SetTrigger("show-mid");
        }
    }
    co_await WaitForSeconds(0.3s);
}

Routine LoginScreen::TransitionExit(Param) {
    if (Animator* const splash = FindSplash()) {
        splash->SetTrigger("hide-mid");
        // The splash gets its half second before this screen's own clip starts, so an exit takes
        // 0.8 s with a splash and 0.3 s without one.
        co_await WaitForSeconds(0.5s);
    }
    _animator->SetTrigger("disappear");
    co_await WaitForSeconds(0.3s);
    // Read by the next TransitionEnter, which restores what "hide-mid" took away.
    _didTransitionExit = true;
}

void LoginScreen::OnBack() {
    UIManagerExtension::BackKeyConfirmExit(*_uiManager);
}

void LoginScreen::OnLogginFB() {
    _socialLogin.LogIn({this, &LoginScreen::OnLoginFacebookComplete});
}

void LoginScreen::OnLoginFacebookComplete(bool isNewUser) {
    // Hiding comes first and the rest follows in the handler. The restart is handed to Welcome as
    // its last step, so a new account's bonus is dealt with before the game reboots.
    const auto onHidden = [this, isNewUser] {
        CompleteLoadingScreen();
        _socialLogin.Welcome(isNewUser, [] { Bootstrap::Reboot(); });
    };
    Hide()->AddEventOnHide({this, onHidden});
}

void LoginScreen::OnLogginApple() {
    if (CheckOnline(*_uiManager)) {
        // The cover stays up across both the Apple step and the backend step, so each way out
        // below has to take it down.
        _uiManager->ShowLoading();
        _appleSignIn->LogIn({this, &LoginScreen::OnAppleAnswer});
    }
}

void LoginScreen::OnAppleAnswer(const AppleSignInResult& result) {
    // A sign-in that ended in an error leaves before any profile is touched, and the player is
    // back at the three buttons.
    if (!result.error.empty()) {
        _uiManager->HideLoading();
        return;
    }
    Log::Info("[Apple] Login with apple");

    const auto apple = _gameData->GetProfileData<UserAppleProfile>();
    apple->userId = result.userId;
    apple->idToken = result.idToken;
    apple->Save();

    // The name comes only with the first sign-in.
    const auto user = _gameData->GetProfileData<UserProfile>();
    // An empty name therefore keeps the name and avatar of the stored profile, where writing it
    // through would blank them. A name that did come is used with the default avatar.
    if (result.displayName.empty()) {
        user->LoginApple(user->profile->name, user->profile->avatar);
    } else {
        user->LoginApple(result.displayName, UserInfoManager::defaultAvatarUrl);
    }
    // On failure only the cover goes, so the player can try again from this screen.
    _accounts->LoginApple({this, &LoginScreen::OnLoginAppleComplete})
        ->SetOnFailure({&*_uiManager, &UIManager::HideLoading});
}

void LoginScreen::OnLoginAppleComplete() {
    _uiManager->HideLoading();
    Hide()->AddEventOnHide([] { Bootstrap::Reboot(); });
}

void LoginScreen::OnLoginAsGuestClicked() {
    const auto onHidden = [this](const Param& loggedIn) {
        // Back hides the form with false, and a hide that carries no value counts as false too.
        if (loggedIn.ValueOr(false)) {
            ShowMenuScreen();
        }
    };
    Push<AccountCreationScreen>()->AddEventOnHide({this, onHidden});
}

void LoginScreen::ShowMenuScreen() {
    CompleteLoadingScreen();
    _uiManager->LoadScene("Menu");
}

} // namespace plinkary

#pragma once

#include "engine/motion/Animator.h"
#include "engine/widgets/Button.h"
#include "menus/login/SocialLogin.h"
#include "ui/screens/BaseScreen.h"

namespace plinkary {

class IAppleSignIn;
class GameData;
class PVGameDatabase;
struct AppleSignInResult;

/// A new player's three ways in, laid over the splash. A guest goes on to the menu; the other two restart the game.
class LoginScreen final : public BaseScreen {
public:
    Routine TransitionEnter(Param param) override;
    Routine TransitionExit(Param param) override;
    void OnBack() override;

private:
    void Awake() override;

    void OnLogginFB();
    void OnLoginFacebookComplete(bool isNewUser);
    void OnLogginApple();
    void OnAppleAnswer(const AppleSignInResult& result);
    void OnLoginAppleComplete();
    void OnLoginAsGuestClicked();
    void ShowMenuScreen();

    Inject<PVGameDatabase> _database{this};
    Inject<GameData> _gameData{this};
    Inject<UIManager> _uiManager{this};
    Inject<AccountManagementSystem> _accounts{this};
    Inject<IAppleSignIn> _appleSignIn{this};
    Child<Animator> _animator{this, "animator"};
    Child<Button> _buttonFacebook{this, "loginSocial"};
    Child<Button> _buttonApple{this, "loginApple"};
    Child<Button> _buttonGuest{this, "loginGuest"};

    SocialLogin _socialLogin;
    bool _didTransitionExit = false;
};

} // namespace plinkary

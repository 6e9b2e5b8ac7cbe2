/*
 * Declares the form in which a guest picks a name, pushed by LoginScreen on top of itself. Its
 * result travels in the value it hides with: LoginScreen loads the menu on true and stays where it
 * is on false. It owns a SocialLogin of its own, the same helper that LoginScreen holds.
 */
#pragma once

#include "engine/motion/Animator.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TextField.h"
#include "foundation/text/Regex.h"
#include "menus/login/SocialLogin.h"
#include "ui/screens/BaseScreen.h"

namespace plinkary {

class GameData;
class PVGameDatabase;

/// Asks a guest for a name and creates the account. It hides with true once the player is logged in.
class AccountCreationScreen final : public BaseScreen {
public:
    Routine TransitionEnter(Param param) override;
    Routine TransitionExit(Param param) override;
    // The false is what keeps LoginScreen's hide handler from loading the menu.
    void OnBack() override { AutoHide(false); }

private:
    void Awake() override;

    void ipNameChanged(const std::string& text);
    void OnClickRandomName();
    void OnClickEnter();
    void CreateGuest(const std::string& name);
    void OnLogginFB();
    void HideDialogAndShowMenu() { Hide(true); }

    Inject<PVGameDatabase> _database{this};
    Inject<GameData> _gameData{this};
    Inject<GameEventManager> _gameEvent{this};
    Inject<UIManager> _uiManager{this};
    Inject<AccountManagementSystem> _accounts{this};
    Child<Animator> _animator{this, "animator"};
    Child<TextField> _ipName{this, "guestName"};
    Child<Label> _txtError{this, "nameError"};
    Child<Button> _btnRandom{this, "randomName"};
    Child<Button> _btnEnter{this, "createAccount"};
    Child<Button> _buttonFacebook{this, "accountSocial"};
    Child<Button> _back{this, "back"};

    // The anchors make the whole text count: "Ann O'Neil 2" matches, while "a-b" and an empty text
    // do not.
    const Regex _nameRegex{R"(^[\w ']+$)", Regex::Case::Insensitive};
    std::string _lastName;
    SocialLogin _socialLogin;
};

} // namespace plinkary

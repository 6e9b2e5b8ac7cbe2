/*
 * Lets a player in as a guest under a typed or random name, or through a Facebook login. Each edit
 * passes ipNameChanged, which keeps the last accepted text in _lastName. OnClickEnter checks the
 * connection and the name before CreateGuest writes the profile and asks for the login. Either way
 * in leads to HideDialogAndShowMenu once it succeeds, and a failed one leaves this screen open for
 * another try.
 */
#include "menus/login/AccountCreationScreen.h"

#include "TranslationKeys/Setting.h"
#include "backend/accounts/AccountManagementSystem.h"
#include "backend/connectivity/OfflineGuard.h"
#include "backend/players/UserInfoManager.h"
#include "content/localization/LocalizationSystem.h"
#include "core/config/PVGameDatabase.h"
#include "core/config/tables/GeneralConfig.h"
#include "core/events/GameEvent.h"
#include "core/events/GameEventManager.h"
#include "core/player/AccountRecords.h"
#include "core/player/UserProfile.h"
#include "core/saves/GameData.h"
#include "engine/motion/Tween.h"
#include "foundation/Random.h"
#include "foundation/json/Json.h"
#include "round/judging/BlackListFilter.h"
#include "ui/dialogs/UIManagerExtension.h"
#include "ui/manager/UIManager.h"

namespace plinkary {
namespace {

// A start connects with any credential that it finds, so the guest would be somebody else from then on.
void ForgetRefusedSignIns(const GameData& gameData) {
    const auto social = gameData.GetProfileData<UserFacebookProfile>();
    *social = {};
    social->Save();
    const auto apple = gameData.GetProfileData<UserAppleProfile>();
    *apple = {};
    apple->Save();
}

} // namespace

void AccountCreationScreen::Awake() {
    _buttonFacebook->SetActive(_database->Get<GeneralConfig>()->facebookLogin);

    _ipName->onValueChanged.Connect(this, &AccountCreationScreen::ipNameChanged);
    // The return key goes through the button, so both take the path of OnClickEnter.
    _ipName->onSubmit.Connect(this, [this] { _btnEnter->Press(); });
    _btnRandom->onClick.Connect(this, &AccountCreationScreen::OnClickRandomName);
    _btnEnter->onClick.Connect(this, &AccountCreationScreen::OnClickEnter);
    _buttonFacebook->onClick.Connect(this, &AccountCreationScreen::OnLogginFB);
    _back->onClick.Connect(this, &AccountCreationScreen::OnBack);
}

Routine AccountCreationScreen::TransitionEnter(Param) {
    _animator->SetTrigger("appear");
    co_await _animator->WaitStateFinish("Appear");
    // The field gets the focus after the animation has finished, not while the screen still moves.
    _ipName->SetFocus(true);
}

Routine AccountCreationScreen::TransitionExit(Param) {
    _ipName->SetFocus(false);
    _animator->SetTrigger("disappear");
    co_await _animator->WaitStateFinish("Disappear");
}

void AccountCreationScreen::ipNameChanged(const std::string& text) {
    // An empty text is let through without the pattern, or the last letter could not be deleted.
    if (!text.empty() && !_nameRegex.IsMatch(text)) {
        _ipName->SetText(_lastName);
        return;
    }
    _lastName = text;
    _txtError->SetActive(false);
}

void AccountCreationScreen::OnClickRandomName() {
    const auto name = ChooseRandomly(GetNode().Get<Json>("randomNames").get<std::vector<std::string>>());
    _ipName->SetText(name);
    // Called directly, so that _lastName and the error line follow the new name whether or not
    // SetText reports a change. Otherwise a refused key could bring back the name before.
    ipNameChanged(name);
}

void AccountCreationScreen::OnClickEnter() {
    if (!CheckOnline(*_uiManager)) {
        return;
    }
    const std::string name = _ipName->GetText();
    // Both an empty name and one of spaces alone are blank, and the black list is not asked about
    // them.
    const bool isBlank = name.find_first_not_of(' ') == std::string::npos;
    const bool isOffensive = !isBlank && BlackListFilter::Get().IsBlackList(name);
    if (isOffensive) {
        _txtError->SetActive(true);
    }
    if (isBlank || isOffensive) {
        // Either refusal makes the field pulse, but the error text belongs to the offensive name.
        Sequence(this).Append(Tween::Scale(this, _ipName, 1.1f, 0.1s)).Append(Tween::Scale(this, _ipName, 1, 0.1s));
    } else {
        CreateGuest(name);
    }
}

void AccountCreationScreen::CreateGuest(const std::string& name) {
    // The loading cover stops taps, but not a second return key.
    _ipName->SetFocus(false);
    ForgetRefusedSignIns(*_gameData);
    // Written before the request, so the name is already set when the login starts.
    _gameData->GetProfileData<UserProfile>()->LogginGuest(name, UserInfoManager::defaultAvatarUrl);

    const auto onSuccess = [this] {
        _uiManager->HideLoading();
        HideDialogAndShowMenu();
        _gameEvent->Track(GameEvent::Button::Guest_Login);
    };
    _uiManager->ShowLoading();
    // Both outcomes take the loading cover away; if the failure did not, it would stay over the
    // screen.
    _accounts->LoginAnonymous({this, onSuccess}, {&*_uiManager, &UIManager::HideLoading});
}

void AccountCreationScreen::OnLogginFB() {
    const auto onLoggedIn = [this](bool isNewUser) {
        // Welcome is given the way to the menu as its continuation, so the menu is not opened from
        // here.
        _socialLogin.Welcome(isNewUser, {this, &AccountCreationScreen::HideDialogAndShowMenu});
    };
    const auto onRefused = [this] {
        UIManagerExtension::ShowBuiltInDialog(*_uiManager,
                                              {.title = _loc->GetString(TranslationKeys::Setting::facebook_login),
                                               .message = "Login failed",
                                               .displayIcon = true,
                                               .displayButton = true});
    };
    _ipName->SetFocus(false);
    _socialLogin.LogIn({this, onLoggedIn}, {this, onRefused});
}

} // namespace plinkary

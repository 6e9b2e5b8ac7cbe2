/*
 * Shows the local player's own profile and lets them change their name. Setting up keeps an
 * optional navigation listener and hands the player's record to the view, and the entrance then
 * runs the base transition before the view's own. An accepted name goes to the server request,
 * then into the saved profile, and ends in a fresh setup of the view.
 */
#include "menus/profile/ProfileScreen.h"

#include "TranslationKeys/Common.h"
#include "backend/players/UserInfoManager.h"
#include "backend/requests/PlayerRequests.h"
#include "backend/scheduler/BrainCloudSystem.h"
#include "content/localization/LocalizationSystem.h"
#include "core/events/GameEvent.h"
#include "core/events/GameEventManager.h"
#include "core/player/UserProfile.h"
#include "core/saves/GameData.h"
#include "matches/friends/FriendProfileParameter.h"
#include "ui/dialogs/StandardInput.h"
#include "ui/manager/UIManager.h"
#include "ui/screens/INavigationListener.h"

namespace plinkary {

class FriendProfileScreen;

void ProfileScreen::Awake() {
    _back->onClick.Connect(this, &ProfileScreen::OnBack);
    _editName->onClick.Connect(this, &ProfileScreen::OnEditName);
}

void ProfileScreen::OnSetup(const Param& param) {
    BaseScreen::OnSetup(param);
    // Cleared first, so that an opening without a parameter does not keep the listener of an
    // earlier one.
    _listener = nullptr;
    if (param.HasValue()) {
        _listener = Require<INavigationListener*>(param);
    }
    SetupView();
}

void ProfileScreen::SetupView() {
    _profileView->Setup({
        .isDisplayFriendCode = true,
        .isDisplayChallenge = false,
        .userInfo = _userInfoManager->Mine(),
        .OnOpenOtherProfile = {this, &ProfileScreen::OnOpenOtherProfile},
    });
}

Routine ProfileScreen::TransitionEnter(Param param) {
    co_await BaseScreen::TransitionEnter(param);
    co_await _profileView->Enter();
}

Routine ProfileScreen::TransitionExit(Param) {
    co_await FadeOut(0.2s);
}

void ProfileScreen::OnTransitionExit(const Param&) {
    _gameEvent->Track(GameEvent::UI::Profile_Exit);
}

void ProfileScreen::OnBack() {
    // With a listener the tap is handed over whole: none of the steps below run, neither closing
    // the pickers nor hiding the screen.
    if (_listener) {
        _listener->OnItemBackKey();
        return;
    }
    if (_profileView->AvatarBlock().IsInAvatarPickers()) {
        _profileView->ClosePickers();
    }
    _gameEvent->Track(GameEvent::UI::Update_Profile);
    _uiManager->Hide<ProfileScreen>();
}

void ProfileScreen::OnOpenOtherProfile(const std::string& userId) {
    Push<FriendProfileScreen>(FriendProfileParameter{.userId = userId});
}

void ProfileScreen::OnEditName() {
    _uiManager->Show<StandardInputDialog>(StandardInput{
        .header = _localization->GetString(TranslationKeys::Common::title_change_name),
        .label = _localization->GetString(TranslationKeys::Common::change_name_message),
        .defaultValue = _userInfoManager->Mine()->profile->name,
        .characterLimit = Profile::NameMaxLen,
        .textAccept = _localization->GetString(TranslationKeys::Common::ok),
        .textReject = _localization->GetString(TranslationKeys::Common::cancel),
        .onAccept = {this, &ProfileScreen::OnProfileNameChanged},
        .onReject = {this, [] {}},
    });
}

void ProfileScreen::OnProfileNameChanged(const std::string& newName) {
    const auto userProfile = _gameData->GetProfileData<UserProfile>();
    // An empty or unchanged name stops here, so that it causes no request, no save and no event.
    if (newName.empty() || newName == userProfile->profile->name) {
        return;
    }
    // Nothing here waits for an answer; the local profile takes the new name straight away.
    _brainCloud->Request(std::make_shared<UpdateName>(newName));
    userProfile->profile->name = newName;
    userProfile->Save();
    // The view writes its header only during a setup, so it has to be set up again after the name
    // is stored. This also scrolls back to the start and brings the cards in anew.
    SetupView();
    _gameEvent->Track(GameEvent::UI::Change_Name, newName);
}

} // namespace plinkary

#include "menus/sections/SectionAUI.h"

#include "core/config/PVGameDatabase.h"
#include "core/events/GameEvent.h"
#include "core/events/GameEventManager.h"
#include "core/player/UserProfile.h"
#include "core/saves/GameData.h"
#include "matches/ranks/Ranks.h"
#include "ui/manager/UIManager.h"
#include "ui/widgets/SectionButton.h"

namespace plinkary {

void SectionAUI::Start() {
    for (SectionButton* const section : GetNode().GetComponentsInChildren<SectionButton>()) {
        section->button->onClick.Connect(this, [this, uiName = section->UiName()] { OnButtonClicked(uiName); });
    }
    // A name changed in the settings says so only by its own event, and the head shows the name too.
    _eventManager->Listen({this, &SectionAUI::SetupAvatar},
                          {GameEvent::UI::Update_Profile, GameEvent::UI::Change_Name});
    if (_bonusWinButton) {
        _winBonus.Start(*_bonusWinButton);
    }
}

void SectionAUI::OnSetup(const Param&) {
    SetupAvatar();
    if (_bonusWinButton) {
        // Once the header has come in, so that the player sees the lights come on.
        After(0.5s, [this] { PlayAnimationWinBonus(); });
    }
}

void SectionAUI::PlayAnimationWinBonus() {
    if (_bonusWinButton) {
        _winBonus.PlayAnimationWinBonus();
    }
}

Routine SectionAUI::TransitionExit(Param param) {
    co_await FadeOut(0.2s);
    co_await BaseScreen::TransitionExit(param);
}

void SectionAUI::OnButtonClicked(const std::string& uiName) {
    _uiManager->Show(uiName);
}

void SectionAUI::SetupAvatar() {
    const auto profile = _gameData->GetProfileData<UserProfile>()->profile;
    _avatar->SetProfile(profile);
    _name->SetText(profile->GetDisplayName());
    _rankProgress->SetValue(_database->Get<Ranks>()->GetProgress(profile->userExperience));
}

} // namespace plinkary

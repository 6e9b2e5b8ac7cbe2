/*
 * Runs the screen that shows a frame reaching its next step. OnSetup saves the new step and
 * dresses the avatar in the previous one; TransitionEnter then fades the screen in and starts
 * Evolve. The next button stays without effect until Evolve has finished, and hiding the screen
 * sends the profile update event.
 */
#include "ui/avatars/FrameEvolutionScreen.h"

#include "core/events/GameEvent.h"
#include "core/events/GameEventManager.h"
#include "core/player/UserProfile.h"
#include "core/saves/GameData.h"
#include "foundation/json/Json.h"

namespace plinkary {

void FrameEvolutionScreen::Awake() {
    _next->onClick.Connect(this, &FrameEvolutionScreen::OnNextButton);
}

void FrameEvolutionScreen::OnSetup(const Param& param) {
    _frameEvoParam = Require<FrameEvoParam>(param);
    CanvasGroupAttribute(0, true);

    // The saved step is always that of the equipped frame, however the screen is left; the show runs on a copy.
    const auto userProfile = _gameData->GetProfileData<UserProfile>();
    // The profile stores one step, that of the equipped frame. Another frame's step is read from
    // the inventory when it is equipped.
    if (userProfile->profile->AvatarFrameId == _frameEvoParam.rewardId) {
        userProfile->profile->AvatarFrameEvolutionStep = _frameEvoParam.currentLevel;
        userProfile->Save();
    }
    Profile shown = *userProfile->profile;
    shown.AvatarFrameId = _frameEvoParam.rewardId;
    // For a currentLevel of 3 the copy starts at step 2, and PlayFrameEvolution(3) then takes the
    // avatar from 2 to 3.
    shown.AvatarFrameEvolutionStep = _frameEvoParam.currentLevel - 1;
    _avatarView->SetProfile(shown);
}

Routine FrameEvolutionScreen::TransitionEnter(Param param) {
    co_await BaseScreen::TransitionEnter(param);
    Tween::Fade(this, GetNode(), 1, 1s);
    // Started on its own and not awaited, so the transition can end while the evolution is still
    // playing.
    StartCoroutine(Evolve());
}

Routine FrameEvolutionScreen::Evolve() {
    SetAnimating(true);
    _gameEvent->Track(GameEvent::SFX::Common, "StarRewardToBank");
    co_await _avatarView->PlayFrameEvolution(_frameEvoParam.currentLevel);
    SetAnimating(false);
}

void FrameEvolutionScreen::SetAnimating(bool isAnimating) {
    _isAnimating = isAnimating;
    GetNode().Set("evolved", !isAnimating);
}

void FrameEvolutionScreen::OnNextButton() {
    // The flag starts out true, so a press during the entry, before Evolve runs, is ignored as
    // well.
    if (!_isAnimating) {
        Close();
    }
}

Routine FrameEvolutionScreen::TransitionExit(Param) {
    // Stops a fade-in that may still be running, which would otherwise work against the fade-out.
    Tween::KillAll(GetNode());
    co_await FadeOut(0.5s);
}

void FrameEvolutionScreen::OnHide(const Param&) {
    _gameEvent->Track(GameEvent::UI::Update_Profile);
}

} // namespace plinkary

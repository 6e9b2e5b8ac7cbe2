/*
 * Drives the scene from the start of the round to the return to the menu. When the round ends, its
 * screen is hidden first, and MoveOn then runs the closing steps one after another, each waiting
 * for the one before.
 */
#include "progression/story/StoryModeGameViewController.h"

#include "matches/MatchServices.h"
#include "matches/manager/MatchManager.h"
#include "progression/story/StoryModeSystem.h"
#include "round/screen/CoreGameUI.h"
#include "ui/ads/AdsConstant.h"
#include "ui/ads/IAds.h"
#include "ui/manager/UIManager.h"

namespace plinkary {

void StoryModeGameViewController::Awake() {
    // The controller is a plain member, so its dependencies are injected by hand, and its mode
    // data is set, before the game runs.
    GetContainer().Inject(_coreGameController);
    _coreGameController.gameModeMasterData = _matchManager->gameModeMasterData;
    _coreGameController.RunGame();
    _coreGameController.OnEndGame.Connect(this, &StoryModeGameViewController::OnEndGame);
}

void StoryModeGameViewController::OnEndGame() {
    CoreGameUI* const screen = _coreGameController.CoreGameUi();
    if (!screen) {
        StartCoroutine(MoveOn());
        return;
    }
    screen->Hide()->AddEventOnHide({this, [this] {
                                        // The hide event may arrive more than once, and a second
                                        // MoveOn would show the closing screens and load the menu
                                        // again.
                                        if (!std::exchange(_isMovingOn, true)) {
                                            StartCoroutine(MoveOn());
                                        }
                                    }});
}

Routine StoryModeGameViewController::MoveOn() {
    if (_storyModeSystem->IsCurrentStoryModeLevelCompleted()) {
        co_await _storyModeSystem->ShowStoryModeCompletedScreen();
    }
    // The interstitial gives way when the rating prompt can be shown.
    if (_ads && !(_rateMeManager && _rateMeManager->CanShowRateMe())) {
        co_await _ads->HitInterstitial(AdsConstant::PLACEMENT_POST_ROUND);
    }
    _uiManager->LoadScene("Menu");
}

} // namespace plinkary

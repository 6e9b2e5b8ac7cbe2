/*
 * Runs a cached match as a time trial and leads from its end to the result screen. `Awake`
 * prepares the round controller and the match, then starts the game. The end of the game saves the
 * result and hides the round screen, and only once that is hidden does `PostRound` show the ad,
 * the experience and the result in turn. The same match pointer is passed along the whole way.
 */
#include "progression/timetrial/TimeTrialGameViewController.h"

#include "core/events/GameEvent.h"
#include "core/events/GameEventManager.h"
#include "core/state/MemCached.h"
#include "matches/manager/MatchManager.h"
#include "matches/ranks/UserExperienceHandler.h"
#include "progression/timetrial/TimeTrialResultScreen.h"
#include "round/modes/GameModes.h"
#include "round/screen/CoreGameUI.h"
#include "round/screen/reveal/RevelationDialog.h"
#include "ui/ads/AdsConstant.h"
#include "ui/ads/IAds.h"
#include "ui/manager/UIManager.h"

namespace plinkary {

void TimeTrialGameViewController::Awake() {
    // The controller is a plain member, so its dependencies are filled here, before its first use.
    GetContainer().Inject(_coreGameController);
    _coreGameController.gameModeMasterData = _matchManager->gameModeMasterData;
    // Before the round starts, which builds its handlers from the match's modes.
    if (const auto match = MemCached::Get<MatchPtr>(MatchData::CacheKey);
        match && !match->gameModeData.Find<TimeTrialMode>()) {
        match->gameModeData.gameModes.push_back(_matchManager->gameModeMasterData.CopyOrCreate<TimeTrialMode>());
    }
    _coreGameController.RunGame();
    _coreGameController.OnEndGame.Connect(this, &TimeTrialGameViewController::OnEndGame);
    _gameEvent->Track(GameEvent::Game::Start_New_Game, std::vector<std::string>{"Time Trial", "False", ""});
}

void TimeTrialGameViewController::OnEndGame() {
    // Only the first signal counts; a second would save the result and start `PostRound` again.
    if (std::exchange(_hasEnded, true)) {
        return;
    }
    for (const RevelationDialog* const dialog : _uiManager->FindPresent<RevelationDialog>()) {
        _uiManager->ForceHide(dialog->Builder());
    }
    _gameEvent->Track(GameEvent::UI::Post_Round);

    CoreGameUI& screen = *_coreGameController.CoreGameUi();
    const MatchPtr match = _coreGameController.GetMatchData();
    MatchManager::SaveResult(*match, *_coreGameController.GetRoundData(), _coreGameController.AnswerViewModels(),
                             _coreGameController.BonusScores(), screen.GetPlayTime());
    // The callback holds its own copy of the match pointer, because it runs after this method's
    // locals are gone.
    screen.Hide()->AddEventOnHide({this, [this, match] { StartCoroutine(PostRound(match)); }});
    _gameEvent->Track(GameEvent::Game::TimeTrial_Complete, match);
    if (screen.IsBonusRound()) {
        _gameEvent->Track(GameEvent::Game::Bonus_Completed);
    }
}

Routine TimeTrialGameViewController::PostRound(MatchPtr match) {
    // Without an ad service the sequence goes straight on to the experience screen.
    if (_ads) {
        co_await _ads->HitInterstitial(AdsConstant::PLACEMENT_POST_ROUND);
    }
    co_await UserExperienceHandler::HandleShowingXpAwardedScreen(*_uiManager, _coreGameController.AnswerViewModels(),
                                                                 ExperienceType::TimeTrial);
    // Shown last, after the awaited steps, so that nothing of this sequence covers the result.
    _uiManager->Show<TimeTrialResultScreen>(match);
}

} // namespace plinkary

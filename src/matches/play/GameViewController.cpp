/*
 * Runs a round from the start of its scene to the screen that follows it. At the end the turn is
 * committed at once, the next round is opened a frame later, and the round screen is hidden
 * another frame on. Once that screen is hidden, `MoveOn` goes through the ad and the experience
 * screen, and then opens the game-over or the result screen.
 */
#include "matches/play/GameViewController.h"

#include "core/events/GameEvent.h"
#include "core/events/GameEventManager.h"
#include "matches/MatchServices.h"
#include "matches/bots/BotConfig.h"
#include "matches/manager/MatchManager.h"
#include "matches/manager/Opponent.h"
#include "matches/play/BackupMatchPlaying.h"
#include "matches/play/MatchScreens.h"
#include "matches/ranks/UserExperienceHandler.h"
#include "round/screen/CoreGameUI.h"
#include "round/screen/reveal/RevelationDialog.h"
#include "ui/ads/AdsConstant.h"
#include "ui/ads/IAds.h"
#include "ui/manager/UIManager.h"

namespace plinkary {

void GameViewController::Awake() {
    // The controller is a plain member, so it is injected by hand, before the round needs its
    // services.
    GetContainer().Inject(_coreGameController);
    // Registered before `RunGame`, so that the backup misses nothing the controller tells its
    // listeners from then on.
    _backupMatchPlaying->StartNewGame(_coreGameController);
    _coreGameController.gameModeMasterData = _matchManager->gameModeMasterData;
    _coreGameController.RunGame();
    _coreGameController.OnEndGame.Connect(this, &GameViewController::OnEndGame);
    if (const MatchPtr& match = _coreGameController.GetMatchData()) {
        TrackStart(*match);
    }
}

void GameViewController::TrackStart(const MatchData& match) const {
    // A person is an opponent whose id contains the bot prefix nowhere.
    const bool isAgainstPerson = OpponentId(match).find(Bot::IdPrefix) == std::string::npos;
    _gameEvent->Track(GameEvent::Game::Start_New_Game,
                      std::vector<std::string>{match.IsTournamentMatch ? "Tournament" : "Duel",
                                               isAgainstPerson ? "True" : "False", match.id});
}

void GameViewController::OnEndGame() {
    _gameEvent->Track(GameEvent::UI::Post_Round);
    for (const RevelationDialog* const dialog : _uiManager->FindPresent<RevelationDialog>()) {
        _uiManager->ForceHide(dialog->Builder());
    }

    CoreGameUI& screen = *_coreGameController.CoreGameUi();
    // Chosen once and passed on, so that the turn, the events and the next round all concern the
    // same copy.
    const MatchPtr match = MatchToSave();
    _backupMatchPlaying->CommitTurn(match, _coreGameController.AnswerViewModels(), _coreGameController.BonusScores(),
                                    screen.GetPlayTime());
    StartCoroutine(LeaveRound(match, &screen));
}

Routine GameViewController::LeaveRound(MatchPtr match, Handle<CoreGameUI> screen) {
    // The turn is saved by now. Each step after it takes a frame of its own, as together they made one long frame.
    co_await NextFrame();
    // Tracked before `NewRound`, while the round just played is still the match's last.
    _gameEvent->Track(GameEvent::Game::List_Assigned, match);
    _gameEvent->Track(GameEvent::Game::Complete_Round, match);
    _matchManager->NewRound(*match);

    co_await NextFrame();
    if (!screen) {
        co_return;
    }
    // Only the id is passed on, so `MoveOn` looks up whichever copy is stored by then.
    screen->Hide()->AddEventOnHide({this, [this, matchId = match->id] { StartCoroutine(MoveOn(matchId)); }});
    if (screen->IsBonusRound()) {
        _gameEvent->Track(GameEvent::Game::Bonus_Completed);
    }
}

MatchPtr GameViewController::MatchToSave() const {
    // When the opponent resigns during the round, a fetch stores another copy, which has taken over the rounds.
    const MatchPtr& played = _coreGameController.GetMatchData();
    const MatchPtr stored = _matchManager->FindMatch(played->id);
    // The rounds are compared by pointer: a shared last round means that the turn reaches both
    // copies. Otherwise the played copy is kept.
    return stored && stored->LastRound() == played->LastRound() ? stored : played;
}

Routine GameViewController::MoveOn(std::string matchId) {
    const bool willAskForRating = _ratePrompt && _ratePrompt->CanShowRateMe() && IsGameOverDue(*_matchManager, matchId);
    if (_ads && !willAskForRating) {
        co_await _ads->HitInterstitial(AdsConstant::PLACEMENT_POST_ROUND);
    }
    co_await UserExperienceHandler::HandleShowingXpAwardedScreen(*_uiManager, _coreGameController.AnswerViewModels(),
                                                                 ExperienceType::Versus);
    // Asked again, as the match may have ended during the ad or the experience screen.
    if (IsGameOverDue(*_matchManager, matchId)) {
        _uiManager->Show<GameOverScreen>(matchId);
    } else {
        _uiManager->Show<ResultScreen>(ResultScreenParameter{.matchId = matchId, .isFromInGame = true});
    }
}

} // namespace plinkary

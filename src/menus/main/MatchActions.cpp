/*
 * Carries out what a row of the match list asks for: open, accept, decline or concede. Each action
 * changes the match through MatchManager and then shows the screen that fits its new state.
 * Opening a match against a fake friend first lets that friend play, so the screen chosen already
 * reflects that turn.
 */
#include "menus/main/MatchActions.h"

#include "backend/players/UserInfoManager.h"
#include "core/events/GameEvent.h"
#include "core/events/GameEventManager.h"
#include "matches/bots/AutoPlayer.h"
#include "matches/manager/MatchManager.h"
#include "matches/manager/Opponent.h"
#include "matches/play/MatchScreens.h"
#include "ui/manager/UIManager.h"

namespace plinkary {

class SectionHolder;

void MatchActions::Open(std::string matchId) {
    // Has to precede the lookup and the checks below, because the fake turn may change which
    // screen is right.
    FakeOpponentResult(matchId);
    const MatchPtr match = _matchManager->FindMatch(matchId);
    // A pending match opens for its owner but not for the player who was challenged, unless it is
    // already over. An unknown id does nothing.
    if (!match || (match->isPending() && !_matchManager->IsOwnerOfMatch(*match) && !match->isOver())) {
        return;
    }
    _gameEvent->Track(GameEvent::UI::Hide_Banner_Ads);
    if (match->isOver()) {
        ShowGameOver(matchId);
    } else {
        _uiManager->Show<ResultScreen>(ResultScreenParameter{.matchId = matchId});
    }
}

// A fake friend has no clock: it plays when the player comes to look.
void MatchActions::FakeOpponentResult(const std::string& matchId) {
    const MatchPtr match = _matchManager->FindMatch(matchId);
    const auto opponent = match ? match->GetOpponentPlayer() : nullptr;
    // Four things stop the fake turn: no opponent, an opponent who is no fake friend, a match that
    // is over, or one that is not waiting for the opponent. Opening a match on the player's own
    // turn thus adds nothing.
    if (!opponent || !_userInfoManager->IsFakeFriend(opponent->id) || match->isOver() ||
        !IsWaitingForOpponent(*match)) {
        return;
    }
    Log::Info("AI> Fake round: {}", match->LastRound()->categoryId);
    _matchManager->ProcessSync(match, _matchManager->autoPlayer().CreateBotTurn(*match, 1));
    _matchManager->SaveUserMatch();
}

void MatchActions::AcceptChallenge(std::string matchId) {
    _matchManager->AcceptMatch(matchId);
    _uiManager->PushScreen<ResultScreen>(ResultScreenParameter{.matchId = matchId});
    _gameEvent->Track(GameEvent::UI::Hide_Banner_Ads);
    _gameEvent->Track(GameEvent::Game::Accept_Challenge);
}

void MatchActions::DeclineChallenge(std::string matchId) {
    _matchManager->RejectMatch(matchId);
    _gameEvent->Track(GameEvent::Game::Decline_Challenge);
}

void MatchActions::ConcedeEndGame(std::string matchId) {
    _matchManager->ResignMatch(matchId);
    // Looked up only after resigning, as the match may no longer be found. Conceding with no
    // complete round ends without a screen; from one complete round on, the game-over screen
    // follows.
    if (const MatchPtr match = _matchManager->FindMatch(matchId); match && match->TotalRoundComplete() > 0) {
        ShowGameOver(matchId);
    }
}

void MatchActions::ShowGameOver(const std::string& matchId) {
    _uiManager->Show<GameOverScreen>(matchId);
    _uiManager->Hide<SectionHolder>();
}

} // namespace plinkary

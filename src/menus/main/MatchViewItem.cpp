/*
 * Draws one match as a row and turns its taps into actions. Init fills the row from a match and
 * may run many times on one cell, so each Show step sets its state afresh and leaves nothing of
 * the previous match. Most of the look goes out as values set on the node, such as "running" or
 * "challenge". Taps go to MatchActions, and deleting takes a swipe, a button and a confirmation.
 */
#include "menus/main/MatchViewItem.h"

#include "TranslationKeys/Common.h"
#include "TranslationKeys/Dialog.h"
#include "TranslationKeys/Menu.h"
#include "backend/players/UserInfoManager.h"
#include "content/localization/LocalizationSystem.h"
#include "foundation/json/Json.h"
#include "matches/manager/MatchManager.h"
#include "menus/main/MatchRows.h"
#include "round/match/LocalPlayer.h"
#include "round/match/UserMatch.h"
#include "ui/dialogs/StandardConfirm.h"
#include "ui/manager/UIManager.h"

namespace plinkary {
namespace {

constexpr int nameLength = 20;

// A missing player, or one without an entry in the scores, has won 0 rounds.
int RoundsWon(const MatchData& match, const std::shared_ptr<Profile>& player) {
    const ScoreByPlayer wins = match.GetTotalWinScore();
    return player && wins.contains(player->id) ? wins.at(player->id) : 0;
}

} // namespace

void MatchViewItem::Awake() {
    _press->onTap.Connect(this, &MatchViewItem::OnTapMatchView);

    // Holding the row and pressing its menu button open the same swipe panel.
    _press->onHold.Connect(&*_swipeUi, &SwipeUI::Show);
    _buttonShowDeleteMenu->onClick.Connect(&*_swipeUi, &SwipeUI::Show);
    _swipeUi->OnStateChanged.Connect(this, &MatchViewItem::OnSwipeStateChanged);
}

void MatchViewItem::Init(MatchPtr matchData) {
    _matchData = std::move(matchData);
    // A match that ended while its challenge was still open is accepted here, before ShowButtons
    // asks whether it is pending.
    if (_matchData->GetResult() != Result::NotOver && _matchData->isPending()) {
        _matchData->AcceptMatch();
    }
    // The cell may have been left swiped open by another match. The handler is also called
    // directly, so the delete button is switched off whether or not closing reports a change.
    _swipeUi->ForceClose();
    OnSwipeStateChanged(false);
    ShowOpponent();
    ShowTurn();
    ShowButtons();
}

void MatchViewItem::ShowOpponent() {
    const auto stored = _matchData->GetOpponentPlayer();
    const UserInfoPtr known = stored ? _userInfoManager->FindUserInfo(stored->id) : nullptr;
    // The profile known to the user info manager wins over the copy stored in the match; with
    // neither, the avatar gets an empty profile.
    _avatarView->SetProfile(known ? *known->profile : stored ? *stored : Profile());
    _name->SetText(OpponentName());
}

void MatchViewItem::ShowTurn() {
    const bool isRunning = _matchData->GetResult() == Result::NotOver;
    // Whose turn it is counts only while the match runs, so a finished match gets the finished
    // colors even if it still names the local player.
    const bool isMyTurn = isRunning && _matchData->GetCurrentTurnPlayer() == LocalPlayerId();
    const GroupColors colors = GroupColors::Of(isMyTurn    ? CellDataType::HeaderYourTurn
                                               : isRunning ? CellDataType::HeaderTheirTurn
                                                           : CellDataType::HeaderFinished);
    GetNode().Set("running", isRunning);
    GetNode().Set("myTurn", isMyTurn);
    GetNode().Set("mainColor", colors.main);
    GetNode().Set("subColor", colors.sub);
    _round->SetText(_localization->GetString(TranslationKeys::Menu::round_number, _matchData->rounds.size()));
    _lead->SetText(LeadText());
}

void MatchViewItem::ShowButtons() {
    const bool isOver = _matchData->isOver();
    const bool isMine = _matchData->ownerId == LocalPlayerId();
    // Only the player who was challenged sees a challenge; the one who made it sees "Declined"
    // once it has been rejected.
    const bool isChallenge = _matchData->isPending() && !isMine && !isOver;
    const bool isDeclined = _matchData->isRejected() && isMine;
    const bool isUnseen = !_matchManager->GetUserMatch(_matchData->id)->endGameShown;

    GetNode().Set("challenge", isChallenge);
    GetNode().Set("declined", isDeclined);
    _challengeText->SetText(isDeclined ? "Declined" : "Challenges You!");
    // There is something to collect only from a match that is over, whose ending has not been
    // shown yet and which was not resigned.
    SetCollectable(isOver && isUnseen && _matchData->GetResult() != Result::Resign);
    // The two answer buttons are made only for a row that needs them, which keeps ordinary rows
    // cheaper.
    if (isChallenge) {
        _buttonAccept.Make();
        _buttonDecline.Make();
    }
    // The swipe leads to conceding, so it is off for a match that is over and for a challenge
    // still to be answered.
    _swipeUi->SetEnable(!isOver && !isChallenge);
}

std::string MatchViewItem::LeadText() const {
    // Comes before the count, since a conceded match is not described by its score.
    if (_matchData->Resigned()) {
        return _localization->GetString(TranslationKeys::Menu::match_conceded);
    }
    const int mine = RoundsWon(*_matchData, _matchData->GetUserPlayer());
    const int theirs = RoundsWon(*_matchData, _matchData->GetOpponentPlayer());
    // With 2 rounds against 3 the text names the opponent as leading. Otherwise only the two
    // numbers are passed: 3 to 2 says that the player leads, 2 to 2 that they are tied.
    if (mine < theirs) {
        return _localization->GetString(TranslationKeys::Menu::opponent_leads, OpponentName(), mine, theirs);
    }
    const int key = mine > theirs ? TranslationKeys::Menu::you_lead : TranslationKeys::Menu::players_tied;
    return _localization->GetString(key, mine, theirs);
}

std::string MatchViewItem::OpponentName() const {
    const auto opponent = _matchData->GetOpponentPlayer();
    return opponent ? opponent->GetDisplayName(nameLength) : "";
}

void MatchViewItem::OnTapMatchView() {
    _actions.Open(_matchData->id);
    // A fake friend may have played just now.
    if (MatchPtr stored = _matchManager->FindMatch(_matchData->id)) {
        // Redraws the row at once from the manager's match, so a turn made by Open shows.
        Init(std::move(stored));
    }
    // Has to come after Init, which may have set the flag again through ShowButtons.
    SetCollectable(false);
}

void MatchViewItem::SetCollectable(bool collectable) {
    GetNode().Set("collectable", collectable);
    // Turning the flag off never makes the button.
    if (collectable) {
        _buttonCollect.Make();
    }
}

void MatchViewItem::OnTapDelete() {
    // The id is copied when the dialog opens. By the time the player answers, this cell may show
    // another match, and reading its id then would concede the wrong one.
    const auto concede = [this, matchId = _matchData->id] { _actions.ConcedeEndGame(matchId); };
    _uiManager->Show<StandardConfirmDialog>(StandardConfirm{
        .message = _localization->GetString(TranslationKeys::Dialog::end_game_confirm),
        .textAccept = _localization->GetString(TranslationKeys::Common::yes),
        .textReject = _localization->GetString(TranslationKeys::Common::cancel),
        .onAccept = {this, concede},
        .onReject = {&*_swipeUi, &SwipeUI::OnSwipeLeft},
    });
}

void MatchViewItem::OnSwipeStateChanged(bool isShow) {
    // The delete button is made when the panel first opens. A close before that, such as the one
    // in Init, finds no button and makes none.
    if (isShow || _buttonDelete) {
        _buttonDelete.Make().SetInteractable(isShow);
    }
}

} // namespace plinkary

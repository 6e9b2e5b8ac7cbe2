/*
 * Draws a running tournament's page from the user's tournament record and keeps it in step with
 * the tournament system. Initialize fills the match rows, the prize and the buttons, then
 * subscribes to the system's signals for finished matches and for tiers won or lost. Those
 * handlers ignore other tournaments and update just the parts concerned. Reset and collect go the
 * other way: they call the system first and redraw afterwards. The tier is looked up at each use
 * rather than kept, so a redraw shows the record as it stands.
 */
#include "progression/tournament/TournamentActiveView.h"

#include "TranslationKeys/Tournament.h"
#include "content/localization/LocalizationSystem.h"
#include "core/config/PVGameDatabase.h"
#include "core/inventory/ItemTables.h"
#include "core/state/MemCached.h"
#include "engine/scene/Templates.h"
#include "foundation/Log.h"
#include "matches/manager/MatchManager.h"
#include "matches/play/MatchScreens.h"
#include "progression/tournament/TournamentConfig.h"
#include "progression/tournament/TournamentSystem.h"
#include "progression/tournament/TournamentTimeText.h"
#include "ui/manager/UIManager.h"

namespace plinkary {
namespace {

bool Listed(const std::vector<std::string>& ids, const std::string& id) {
    return std::ranges::find(ids, id) != ids.end();
}

} // namespace

void TournamentMatchItem::Awake() {
    // The lambda reads the index and the id at the time of the tap, so this one connection stays
    // right when Initialize gives the row another match.
    _tap->onClick.Connect(this, [this] { OnClickEvent.Emit(_index, _matchId); });
}

void TournamentMatchItem::Initialize(int index, std::string matchId, TournamentRoundStatus status) {
    _index = index;
    _matchId = std::move(matchId);
    _status = status;
    SetupView();
}

void TournamentMatchItem::UpdateData(TournamentRoundStatus status) {
    _status = status;
    SetupView();
}

void TournamentMatchItem::SetupView() {
    _roundName->SetText(_localization->GetString(TranslationKeys::Tournament::round_name, _index + 1));
    GetNode().Set("status", std::string(EnumName(_status)));
}

void TournamentPrizeItem::Initialize(int tierIndex, TournamentTierStatus status, std::shared_ptr<GameItem> reward,
                                     int quality, bool isFrame) {
    _tierIndex = tierIndex;
    _status = status;
    _reward = std::move(reward);
    _quality = quality;
    _isFrame = isFrame;
    SetupView();
}

void TournamentPrizeItem::UpdateStatus(TournamentTierStatus status) {
    _status = status;
    SetupView();
}

void TournamentPrizeItem::SetupView() {
    GetNode().Set("status", std::string(EnumName(_status)));
    GetNode().Set("isFrame", _isFrame);
    // Without a reward the icon is cleared, and a prize that is not a frame gets the boosts
    // wording below.
    _icon->SetSource(_reward ? _reward->image : "");
    const int tier = _tierIndex + 1;
    if (_isFrame) {
        _prizeText->SetText(_localization->GetString(TranslationKeys::Tournament::prize_frame, tier));
    } else {
        // A quantity of 0 or less still reads as 1.
        const int shown = std::max(_quality, 1);
        const bool coins = _reward && _reward->HasTag(ItemTagCode::Currency);
        _prizeText->SetText(_localization->GetString(
            coins ? TranslationKeys::Tournament::prize_coins : TranslationKeys::Tournament::prize_boosts, tier, shown));
    }
}

void TournamentActiveView::Awake() {
    _collectButton->onClick.Connect(this, &TournamentActiveView::OnCollectClicked);
    _startRoundButton->onClick.Connect(this, &TournamentActiveView::OnPlayButtonClicked);
    _resetButton->onClick.Connect(this, &TournamentActiveView::OnResetTournamentClicked);
    _waitingButton->onClick.Connect(this, &TournamentActiveView::OnWaitingClicked);
}

void TournamentActiveView::Initialize(const std::string& tournamentId) {
    // The id must be set first, since the steps below find the tournament and its model through
    // it.
    _tournamentId = tournamentId;
    InitRoundData();
    InitPrizeData();
    SetUpButton();
    const Tournament* const tournament = _tournamentSystem->Config().Get(_tournamentId);
    _timeRemain->SetText(tournament ? TournamentTimeText::TimeLeft(tournament->time.GetEndTimeRemaining()) : "");
    const Vector2 screen = Node::Canvas().Size();
    _roundLayout->Set("spacing", IsTabletDevice(screen.x, screen.y) ? 15 : 30);

    // A page that is filled again keeps one subscription for each handler.
    _tournamentSystem->OnTournamentMatchCompleted.Disconnect(this);
    _tournamentSystem->OnCurrentTierCompleted.Disconnect(this);
    _tournamentSystem->OnCurrentTierFail.Disconnect(this);
    _tournamentSystem->OnTournamentMatchCompleted.Connect(this, &TournamentActiveView::OnCompleteMatch);
    _tournamentSystem->OnCurrentTierCompleted.Connect(this, &TournamentActiveView::OnTierCompleted);
    _tournamentSystem->OnCurrentTierFail.Connect(this, &TournamentActiveView::OnTierFailed);
}

bool TournamentActiveView::IsTabletDevice(float width, float height) {
    const float shorter = std::min(width, height);
    // A 2048 by 1536 screen gives 1.33 and counts as a tablet; 2400 by 1080 gives 2.22 and does
    // not. Testing the shorter side first keeps a screen of no size from dividing by zero.
    return shorter > 0 && std::max(width, height) / shorter < 1.4f;
}

const TournamentModel* TournamentActiveView::Model() const {
    return _tournamentSystem->Record()->GetAvailableTournament(_tournamentId);
}

const TournamentTierModel* TournamentActiveView::CurrentTier() const {
    const TournamentModel* const model = Model();
    return model ? model->GetCurrentTierModel() : nullptr;
}

TournamentRoundStatus TournamentActiveView::GetStatusRound(const std::string& matchId) const {
    const MatchPtr match = _matchManager->FindMatch(matchId);
    if (!match) {
        const TournamentTierModel* const tier = CurrentTier();
        if (tier && Listed(tier->winMatchIds, matchId)) {
            return TournamentRoundStatus::Win;
        }
        return tier && tier->tierStatus == TournamentTierStatus::Fail ? TournamentRoundStatus::Failed
                                                                      : TournamentRoundStatus::Ready;
    }
    switch (match->GetResult()) {
    case Result::Win:
        return TournamentRoundStatus::Win;
    case Result::Lose:
    case Result::Draw:
        return TournamentRoundStatus::Failed;
    default:
        // An undecided match is waiting once the user has played it, and ready before that.
        return match->DidUserPlayedThisTournamentMatch() ? TournamentRoundStatus::Waiting
                                                         : TournamentRoundStatus::Ready;
    }
}

// Rows are made once and reused when the page is filled again. Rows beyond the tier's matches get
// no id; the first of them is ready if every match before it is won, the rest show none. With 3
// rounds and one match, won, the rows are Win, Ready, None; if that match is lost they are Failed,
// None, None. Without a tier the first row is ready.
void TournamentActiveView::InitRoundData() {
    const Tournament* const tournament = _tournamentSystem->Config().Get(_tournamentId);
    const TournamentTierModel* const tier = CurrentTier();
    const int count = tournament ? tournament->numOfRoundPerTier : 0;
    bool allWon = true;
    for (int i = 0; i < count; ++i) {
        if (i >= std::ssize(_roundItems)) {
            TournamentMatchItem& item = Instantiate<TournamentMatchItem>(*_roundLayout);
            item.OnClickEvent.Connect(this, &TournamentActiveView::RoundItemClick);
            _roundItems.emplace_back(&item);
        }
        TournamentMatchItem& item = *_roundItems[i];
        if (tier && i < std::ssize(tier->matchIds)) {
            const TournamentRoundStatus status = GetStatusRound(tier->matchIds[i]);
            item.Initialize(i, tier->matchIds[i], status);
            allWon = allWon && status == TournamentRoundStatus::Win;
        } else {
            item.Initialize(i, "", allWon ? TournamentRoundStatus::Ready : TournamentRoundStatus::None);
            allWon = false;
        }
    }
}

void TournamentActiveView::InitPrizeData() {
    const TournamentModel* const model = Model();
    const TournamentTierReward* const prize = model ? _tournamentSystem->CurrentPrize(*model) : nullptr;
    // With no prize to show, the prize item keeps what it last showed.
    if (!prize) {
        return;
    }
    const auto item = _database->Get<VirtualGoods>()->Get(prize->rewardId);
    const bool isFrame = item && item->HasTag(ItemTagCode::Frame);
    _tierPrize->Initialize(model->currentTier, model->GetCurrentTierStatus(), item, prize->quantity, isFrame);
}

void TournamentActiveView::SetUpButton() {
    const TournamentModel* const model = Model();
    EnableButton(model ? model->GetCurrentTierStatus() : TournamentTierStatus::Uncomplete);
}

// An uncompleted tier offers either start or waiting, depending on the opponent; a failed one
// offers reset, a complete one collect. The four conditions exclude each other, so at most one
// button is visible.
void TournamentActiveView::EnableButton(TournamentTierStatus status) {
    const bool waiting = status == TournamentTierStatus::Uncomplete && CheckWaitForOpponent();
    _startRoundButton->SetActive(status == TournamentTierStatus::Uncomplete && !waiting);
    _waitingButton->SetActive(waiting);
    _resetButton->SetActive(status == TournamentTierStatus::Fail);
    _collectButton->SetActive(status == TournamentTierStatus::Complete);
}

// True when, in some match of the tier, the user has played the last round and the opponent has
// not. A match, round or opponent that cannot be found does not count as waiting.
bool TournamentActiveView::CheckWaitForOpponent() const {
    const TournamentTierModel* const tier = CurrentTier();
    if (!tier) {
        return false;
    }
    return std::ranges::any_of(tier->matchIds, [this](const std::string& id) {
        const MatchPtr match = _matchManager->FindMatch(id);
        const RoundPtr round = match ? match->LastRound() : nullptr;
        const auto opponent = round ? round->FindOpponent() : nullptr;
        return round && round->DidUserPlayedThisRound() && opponent && !opponent->played;
    });
}

void TournamentActiveView::OnCompleteMatch(const std::string& tournamentId, const std::string& matchId) {
    if (tournamentId != _tournamentId) {
        return;
    }
    Log::Info("OnCompleteMatch {} - {}", tournamentId, matchId);
    const auto found = std::ranges::find_if(
        _roundItems, [&](const Handle<TournamentMatchItem>& item) { return item && item->MatchId() == matchId; });
    if (found != _roundItems.end()) {
        const TournamentRoundStatus status = GetStatusRound(matchId);
        (*found)->UpdateData(status);
        // A failed round opens no further row and leaves the buttons to OnTierFailed.
        if (status == TournamentRoundStatus::Failed) {
            return;
        }
        // Winning round 1 of 3 opens round 2; the last row has no successor to open.
        if (const auto next = std::next(found); next != _roundItems.end() && *next) {
            (*next)->UpdateData(TournamentRoundStatus::Ready);
        }
    }
    SetUpButton();
}

void TournamentActiveView::OnTierCompleted(const std::string& tournamentId) {
    if (tournamentId == _tournamentId) {
        // The status follows from the signal and is not read from the record, so the display does
        // not depend on when the record is updated.
        EnableButton(TournamentTierStatus::Complete);
        _tierPrize->UpdateStatus(TournamentTierStatus::Complete);
    }
}

void TournamentActiveView::OnTierFailed(const std::string& tournamentId) {
    if (tournamentId == _tournamentId) {
        EnableButton(TournamentTierStatus::Fail);
        _tierPrize->UpdateStatus(TournamentTierStatus::Fail);
    }
}

void TournamentActiveView::RoundItemClick(int index, const std::string& matchId) {
    Log::Info("Match Item Click {} - {}", index, matchId);
    // Rows of rounds not yet started have an empty id, and a match may be gone from the match
    // manager; neither opens a screen.
    if (!matchId.empty() && _matchManager->FindMatch(matchId)) {
        ShowResultScreen(matchId);
    }
}

// Callers first check that the match can be found, because its pointer is put in the cache as it
// is. It is stored before the screen is shown, with a lifetime of about 68 years, which amounts to
// no expiry.
void TournamentActiveView::ShowResultScreen(const std::string& matchId) {
    MemCached::Set(MatchData::CacheKey, _matchManager->FindMatch(matchId), std::chrono::seconds(2147483647));
    _uiManager->Show<ResultScreen>(ResultScreenParameter{.matchId = matchId, .isFromInGame = false});
}

void TournamentActiveView::ShowLastMatch() {
    const TournamentTierModel* const tier = CurrentTier();
    if (tier && !tier->matchIds.empty() && _matchManager->FindMatch(tier->matchIds.back())) {
        ShowResultScreen(tier->matchIds.back());
    }
}

void TournamentActiveView::OnPlayButtonClicked() {
    // The wait is checked again at the tap, because a match may have changed since the buttons
    // were last set.
    if (CheckWaitForOpponent()) {
        ShowLastMatch();
    } else {
        _tournamentSystem->PlayTournament(_tournamentId, {});
    }
}

void TournamentActiveView::OnWaitingClicked() {
    ShowLastMatch();
}

void TournamentActiveView::OnResetTournamentClicked() {
    // The reset comes first: SetUpButton below reads the record again and would otherwise still
    // find the failed tier.
    _tournamentSystem->ResetCurrentTierOfTournament(_tournamentId);
    ResetRoundItems();
    _tierPrize->UpdateStatus(TournamentTierStatus::Uncomplete);
    SetUpButton();
    OnResetTierEvent.Emit();
}

void TournamentActiveView::ResetRoundItems() {
    for (int i = 0; i < std::ssize(_roundItems); ++i) {
        // Without an id, a tap on the row does nothing until it is given a match again.
        _roundItems[i]->Initialize(i, "", i == 0 ? TournamentRoundStatus::Ready : TournamentRoundStatus::None);
    }
}

void TournamentActiveView::OnCollectClicked() {
    if (!_collecting) {
        StartCoroutine(CollectTierReward());
    }
}

Routine TournamentActiveView::CollectTierReward() {
    // The flag turns away further taps while the reward is being collected, and the button stays
    // hidden for that time.
    _collecting = true;
    _collectButton->SetActive(false);
    co_await _tournamentSystem->CollectCurrentTierReward(_tournamentId);
    _collecting = false;
    // The redraw follows the wait, so that the prize and the buttons are taken from the record as
    // collecting left it. The signal goes out last, when the page is up to date.
    ResetRoundItems();
    InitPrizeData();
    SetUpButton();
    OnCollectPrizeEvent.Emit();
}

} // namespace plinkary

/*
 * Keeps the list as a vector of cells whose positions are also the row indices: a row is shown by
 * letting the cell at its index fill a recycled view, and a tap comes back through the same index.
 * Both need the cells and rows of the same `OnSetup`. Friends lead straight to a match, while a
 * random opponent is searched for in a coroutine that plays the exit meanwhile, then opens the
 * match or reports an error and plays the entrance again. `isPresenting` pairs entrance and exit,
 * so a repeated call of either does nothing.
 */
#include "matches/opponents/OpponentSelectionScreen.h"

#include "TranslationKeys/Game.h"
#include "TranslationKeys/MatchScreens.h"
#include "backend/connectivity/OfflineGuard.h"
#include "backend/players/UserInfoManager.h"
#include "content/localization/LocalizationSystem.h"
#include "core/events/GameEvent.h"
#include "core/events/GameEventManager.h"
#include "foundation/json/Json.h"
#include "matches/manager/MatchManager.h"
#include "matches/opponents/FriendItemView.h"
#include "matches/opponents/HeaderItemView.h"
#include "matches/play/MatchScreens.h"
#include "round/tutorial/FTUESystem.h"
#include "ui/dialogs/StandardInformation.h"
#include "ui/manager/UIManager.h"
#include "ui/rewards/RewardDialog.h"

namespace plinkary {

class SectionHolder;

namespace {

constexpr char TopSpaceCell[] = "TopSpace";
constexpr char RandomOpponentCell[] = "RandomOpponent";
constexpr char InviteFriendCell[] = "InviteFriend";
constexpr char FriendsHeaderCell[] = "FriendsHeader";
constexpr char FriendItemViewCell[] = "FriendItemView";
constexpr char NoFriendsCell[] = "NoFriendsCell";
// The screen builds no rows of these two kinds itself: the entries of events come ready made from
// `EventCells`, with identifiers of their own.
constexpr char ChallengeEventItemViewCell[] = "ChallengeEventItemView";
constexpr char ChallengeEventBannerItemViewCell[] = "ChallengeEventBannerItemView";

/// Sends the taps on a recycled view to the entry that it shows now.
class CellTaps final : public Component {
public:
    // Replaced whenever a row with a tap action is displayed, while the button is connected just
    // once, so that a reused view does not gather handlers.
    Callback<> onTap;

private:
    void Awake() override {
        _button->onClick.Connect(this, [this] { onTap(); });
    }

    Child<Button> _button{this, "."};
};

// Does nothing for a view without an animator, so a template may go without motion.
void Trigger(const Node& view, std::string_view trigger) {
    if (Animator* const animator = Animator::Of(view)) {
        animator->SetTrigger(trigger);
    }
}

} // namespace

std::vector<std::string> OpponentSelectionScreen::RowTemplates() {
    return {TopSpaceCell,       RandomOpponentCell, InviteFriendCell,           FriendsHeaderCell,
            FriendItemViewCell, NoFriendsCell,      ChallengeEventItemViewCell, ChallengeEventBannerItemViewCell};
}

void OpponentSelectionScreen::Awake() {
    _back->onClick.Connect(this, &OpponentSelectionScreen::OnBack);
    _fakeFriend->onClick.Connect(this, &OpponentSelectionScreen::RandomAiOpponent);
}

void OpponentSelectionScreen::OnSetup(const Param&) {
    // The cells come first, as the rows are made from them. After this, a change to the order or
    // number of cells needs new rows, or `DisplayCell` would fill the wrong ones.
    BuildCells();
    std::vector<RecyclingList::Row> rows;
    for (const OpponentSelectionCell& cell : _cells) {
        rows.push_back({cell.identifier});
    }
    _list->SetRows(std::move(rows), {this, &OpponentSelectionScreen::DisplayCell});
    // A search that found a match leaves this set, so without the reset the random row would
    // ignore taps after a new setup.
    _isFindMatch = false;
}

void OpponentSelectionScreen::BuildCells() {
    const auto events = _challengeEvents ? _challengeEvents->EventCells() : std::vector<OpponentSelectionCell>();
    // Without events the spacers take rows 0 to 2, the random opponent row 3 and the invitation
    // row 4. With two events the spacers take 0 and 1, the events 2 and 3, and the random opponent
    // again follows.
    _cells.assign(events.empty() ? 3 : 2, {TopSpaceCell});
    _cells.insert(_cells.end(), events.begin(), events.end());
    _cells.push_back({RandomOpponentCell, {this, &OpponentSelectionScreen::RandomOpponent}});
    _cells.push_back({InviteFriendCell, {this, &OpponentSelectionScreen::InviteFriend}});

    UserInfoList active;
    UserInfoList others;
    for (const UserInfoPtr& info : _userInfoManager->Friends()) {
        (_matchManager->FindPlayingMatchWithFriendId(info->profile->id, true) ? active : others).push_back(info);
    }
    AddFriendCells(TranslationKeys::Game::opponent_active_game, active);
    AddFriendCells(TranslationKeys::Game::opponent_new_game, others);
    if (active.empty() && others.empty()) {
        _cells.push_back({NoFriendsCell});
    }
}

// An empty group adds nothing, so no header stands alone. Two friends with a running match and one
// without give five cells: header, two friends, header, one friend.
void OpponentSelectionScreen::AddFriendCells(int headerKey, const UserInfoList& friends) {
    if (friends.empty()) {
        return;
    }
    const auto fillHeader = [this, headerKey](Node& view) {
        view.GetOrAddComponent<HeaderItemView>().Setup(_loc->GetString(headerKey));
    };
    _cells.push_back({.identifier = FriendsHeaderCell, .onDisplay = {this, fillHeader}});
    for (const UserInfoPtr& info : friends) {
        // The callbacks hold their own copy of the pointer, because the lists built in
        // `BuildCells` are gone by the time of a tap.
        _cells.push_back({FriendItemViewCell,
                          {this, [this, info] { OnFriendClick(*info); }},
                          {this, [info](Node& view) { view.GetOrAddComponent<FriendItemView>().Setup(info); }}});
    }
}

void OpponentSelectionScreen::DisplayCell(Node& view, int index) {
    const OpponentSelectionCell& cell = _cells.at(static_cast<std::size_t>(index));
    if (cell.onClick) {
        // Captures the index and goes through `SelectCell`, so that the check for clickable cells
        // is made at the tap.
        view.GetOrAddComponent<CellTaps>().onTap = {this, [this, index] { SelectCell(index); }};
    }
    cell.onDisplay(view);
    if (_transitionEntered) {
        // The insertion succeeds just once per row and presentation: row 7 plays its entrance when
        // first scrolled in, and appears in its final state when it comes back. Before the
        // entrance nothing is triggered here, as `ShowActiveCells` does that for the rows on
        // screen.
        Trigger(view, _cellAnimationMarked.insert(index).second ? "Show" : "ShowFinish");
    }
}

void OpponentSelectionScreen::SelectCell(int index) {
    if (_cellClickable) {
        _cells.at(static_cast<std::size_t>(index)).onClick();
    }
}

void OpponentSelectionScreen::OnFriendClick(const UserInfo& userInfo) {
    _gameEvent->Track(GameEvent::UI::Select_Opponent);
    const Profile& profile = *userInfo.profile;
    // Looked up again at the tap, since the match may have started or ended after the list was
    // built. If none is running and none can be created, nothing opens.
    if (const MatchPtr running = _matchManager->FindPlayingMatchWithFriendId(profile.id, true)) {
        OpenMatch(*running);
    } else if (_matchManager->canBeCreateMatch(profile)) {
        OpenMatch(*_matchManager->CreateMatchWithMineTopic(profile));
    }
}

void OpponentSelectionScreen::RandomOpponent() {
    // A second search would share `_newMatchData` with the first.
    if (_isFindMatch) {
        return;
    }
    if (CheckOnline(*_uiManager)) {
        StartCoroutine(WaitFindMatch());
    }
    _gameEvent->Track(GameEvent::UI::Select_Opponent);
}

Routine OpponentSelectionScreen::WaitFindMatch() {
    _isFindMatch = true;
    _cellClickable = false;
    // Must come before `Find`, which may answer within the call: a later reset would drop that
    // answer, and the wait below would not end.
    _newMatchData.reset();
    GetNode().Set("searching", true);
    _finder.Find({this, [this](const MatchPtr& match) { _newMatchData = match; }});
    // The search goes on during the exit, so a quick answer is still handled only after the
    // animation.
    co_await TransitionExit({});
    co_await WaitUntil([this] { return _newMatchData.has_value(); });

    if (const MatchPtr match = *_newMatchData) {
        RegisterTutorialMatch(*match);
        _uiManager->Hide<SectionHolder>();
        OpenMatch(*match);
    } else {
        ShowNetworkError();
        GetNode().Set("searching", false);
        _isFindMatch = false;
        // The exit has cleared `isPresenting`, so the entrance runs in full and makes the cells
        // clickable again.
        co_await TransitionEnter({});
    }
}

void OpponentSelectionScreen::RandomAiOpponent() {
    if (const MatchPtr match = _finder.MatchWithFakeFriend()) {
        RegisterTutorialMatch(*match);
        OpenMatch(*match);
        _gameEvent->Track(GameEvent::UI::Select_Opponent);
    }
}

void OpponentSelectionScreen::InviteFriend() {
    _gameEvent->Track(GameEvent::Button::Invite_Friends);
    _invitation.Share();
}

void OpponentSelectionScreen::RegisterTutorialMatch(const MatchData& match) {
    if (_ftueSystem->IsUnderFTUECategories(true)) {
        _ftueSystem->AddFTUEMatch(match.id);
    }
}

void OpponentSelectionScreen::OpenMatch(const MatchData& match) {
    _uiManager->Show<ResultScreen>(ResultScreenParameter{.matchId = match.id});
}

void OpponentSelectionScreen::ShowNetworkError() {
    _uiManager->Show<StandardInformationDialog>(
        StandardInformation{.title = _loc->GetString(TranslationKeys::MatchScreens::error),
                            .message = _loc->GetString(TranslationKeys::MatchScreens::network_error),
                            .displayIcon = true,
                            .displayButton = true});
}

void OpponentSelectionScreen::ShowChallengeReward() {
    if (!_challengeEvents) {
        return;
    }
    // The call itself grants the rewards, so the dialog shows what it returned instead of asking
    // again.
    if (const auto rewards = _challengeEvents->ClaimAvailableReward(); !rewards.empty()) {
        _uiManager->Show<RewardDialog>(RewardUiData::Create(rewards))->SetAnalyticName("RewardDialog");
    }
}

Routine OpponentSelectionScreen::TransitionEnter(Param param) {
    if (std::exchange(isPresenting, true)) {
        co_return;
    }
    _gameEvent->Track(GameEvent::SFX::OpponentSelection, "Enter");
    // Must precede `ShowActiveCells`, which marks the visible rows anew.
    _cellAnimationMarked.clear();
    _animator->SetTrigger("show");
    const int shown = ShowActiveCells();
    _transitionEntered = true;
    // Outlasts the start of the last row's entrance: with six rows it waits 0.8 s, while the sixth
    // row starts after 0.5 s. Taps count only after this.
    co_await WaitForSeconds(0.2s + 0.1s * shown);

    _gameEvent->Track(GameEvent::UI::Hide_Banner_Ads);
    _willShowBannerAfterClose = false;
    _cellClickable = true;
    co_await BaseScreen::TransitionEnter(param);
    ShowChallengeReward();
}

/// Gives their number.
int OpponentSelectionScreen::ShowActiveCells() {
    int shown = 0;
    for (int index = 0; index < _list->RowCount(); ++index) {
        if (const Handle<Node> view = _list->CellAt(index)) {
            _cellAnimationMarked.insert(index);
            // The rows start one after another, at 0.1 s, 0.18 s, 0.26 s and so on. The view may
            // be gone when its delay ends, hence the check of the handle.
            After(0.1s + 0.08s * shown++, [view] {
                if (view) {
                    Trigger(*view, "Show");
                }
            });
        }
    }
    return shown;
}

Routine OpponentSelectionScreen::TransitionExit(Param) {
    if (!std::exchange(isPresenting, false)) {
        co_return;
    }
    _gameEvent->Track(GameEvent::SFX::OpponentSelection, "Exit");
    // Rows that the list fills from now on play no entrance.
    _transitionEntered = false;
    for (const Node* view : _list->ActiveCells()) {
        Trigger(*view, "Hide");
    }
    // Only `OnBack` sets the flag, so leaving for a search plays the other animation and brings no
    // banner back.
    _animator->SetTrigger(_willShowBannerAfterClose ? "close" : "hide");
    co_await WaitForSeconds(0.7s);
    if (_willShowBannerAfterClose) {
        _gameEvent->Track(GameEvent::UI::Show_Banner_Ads);
    }
}

void OpponentSelectionScreen::OnBack() {
    // Also refuses to go back while a random search runs, since its exit has cleared
    // `isPresenting`.
    if (!isPresenting) {
        Log::Error("isPresenting = false, can not Back");
        return;
    }
    _willShowBannerAfterClose = true;
    Hide();
}

} // namespace plinkary

/*
 * Fills the friends and global lists from a single request and animates the change between them.
 * OnSetup asks for the board and leaves earlier data in place; the answer becomes _uiData and goes
 * through OnTabToggle, the same path as a tap on a tab. That path refills the chosen list with
 * Reload and then runs Switch, which takes the old rows out before it brings the new ones in.
 * _selectedTabIndex outlives a visit, while _toggleCount starts again with each setup. Input is
 * blocked while rows move, so whatever stops Switch midway must see that the block is lifted
 * afterwards.
 */
#include "menus/leaderboard/LeaderBoardScreen.h"

#include "backend/leaderboards/LeaderBoardSystem.h"
#include "backend/players/UserInfoManager.h"
#include "backend/scheduler/BrainCloudSystem.h"
#include "core/events/GameEvent.h"
#include "core/events/GameEventManager.h"
#include "foundation/Log.h"
#include "matches/friends/FriendProfileParameter.h"
#include "menus/leaderboard/LeaderboardContentView.h"
#include "ui/manager/UIManager.h"
#include "ui/screens/INavigationListener.h"

namespace plinkary {

class FriendProfileScreen;

void LeaderBoardScreen::Awake() {
    _back->onClick.Connect(this, &LeaderBoardScreen::OnBack);
    _toggleGroup->onValueChanged.Connect(this, &LeaderBoardScreen::OnTabToggle);
}

void LeaderBoardScreen::OnBack() {
    if (_listener) {
        _listener->OnItemBackKey();
    } else {
        Close();
    }
}

void LeaderBoardScreen::OnSetup(const Param& param) {
    BaseScreen::OnSetup(param);
    _listener = param.HasValue() ? Require<INavigationListener*>(param) : nullptr;
    _toggleCount = 0;
    // Set silently, since a notification would run OnTabToggle and animate the lists before the
    // answer is there.
    _toggleGroup->SetValueWithoutNotify(_selectedTabIndex);
    GetNode().Set("loading", !_uiData.has_value());
    GetNode().Set("failed", false);
    // A failure leaves the rows shown before; with none, the screen says so.
    const auto onFailed = [this] { GetNode().Set("failed", !_uiData.has_value()); };
    _leaderBoardSystem->Request(BrainCloudSystem::GLOBAL_LEADERBOARD_ID, {this, &LeaderBoardScreen::RequestSuccess},
                                {this, onFailed});
}

void LeaderBoardScreen::RequestSuccess(const UserInfoList& leaderBoards) {
    _uiData = GenerateData(leaderBoards);
    GetNode().Set("loading", false);
    // Fills the selected list alone; the other one gets the new rows when its tab is chosen.
    OnTabToggle(_selectedTabIndex);
}

LeaderboardUIData LeaderBoardScreen::GenerateData(const UserInfoList& leaderBoards) {
    return GenerateLeaderboardData(leaderBoards, _userInfoManager->Mine(), _userInfoManager->Friends());
}

// An unknown tab keeps the selection and the rows, but the entrance of the present tab is still
// played again.
void LeaderBoardScreen::OnTabToggle(int tab) {
    ++_toggleCount;
    if (tab == LeaderboardUIData::friendsTab || tab == LeaderboardUIData::globalTab) {
        _selectedTabIndex = tab;
        _toggleGroup->SetValueWithoutNotify(tab);
        Reload(tab);
    }
    // Two switches at once would fight over the same faders and the screen block.
    _switch.Stop();
    _switch = StartCoroutine(Switch(_selectedTabIndex));
}

void LeaderBoardScreen::Reload(int identify) {
    const int count = _uiData ? _uiData->ShownCount(identify) : 0;
    Log::Info("ScrollCellCount {} - {}", identify, count);
    std::vector<RecyclingList::Row> rows;
    for (int index = 0; index < count; ++index) {
        rows.push_back({_uiData->Rows(identify)[static_cast<std::size_t>(index)].isEmpty ? "LeaderboardContentEmpty"
                                                                                         : "LeaderboardContentView"});
    }
    if (identify == _selectedTabIndex) {
        // A board with nobody but the player says why, instead of leaving the page blank.
        bool alone = _uiData.has_value();
        // Stops at the first row that is neither a gap nor the player's, so a global tab of own
        // row plus gap still counts as alone.
        for (int index = 0; alone && index < count; ++index) {
            const LeaderboardRecordData& row = _uiData->Rows(identify)[static_cast<std::size_t>(index)];
            alone = row.isEmpty || row.isPlayer;
        }
        GetNode().Set("alone", alone);
        GetNode().Set("aloneKey", std::string(identify == LeaderboardUIData::friendsTab ? "Leaderboard.alone_friends"
                                                                                        : "Leaderboard.alone_global"));
    }
    // The callback keeps the tab and not the rows, so each cell is filled from the _uiData of that
    // moment.
    ListOf(identify).SetRows(std::move(rows),
                             {this, [this, identify](Node& cell, int index) { FillCell(identify, cell, index); }});
}

void LeaderBoardScreen::FillCell(int identify, Node& cell, int cellIndex) {
    if (!_uiData) {
        return;
    }
    const LeaderboardRecordData& row = _uiData->Rows(identify).at(static_cast<std::size_t>(cellIndex));
    LeaderboardContentBase* content = nullptr;
    if (row.isEmpty) {
        content = &cell.GetOrAddComponent<LeaderboardContentEmpty>();
    } else {
        auto& view = cell.GetOrAddComponent<LeaderboardContentView>();
        // A record that the manager finds is preferred to the one that came with the board, for
        // name and avatar; rank and score stay those of the row.
        const UserInfoPtr known = _userInfoManager->FindUserInfo(row.userInfo->profile->id);
        const UserInfoPtr& shown = known ? known : row.userInfo;
        view.Set(*shown->profile, row.rank <= LeaderBoardSystem::MAX_ITEM ? "#" + std::to_string(row.rank) : "",
                 row.score);
        if (row.isPlayer) {
            view.SetupMineRank();
        } else {
            view.SetupOtherRank();
        }
        // Set at each fill, because a reused cell would otherwise open the profile of the row it
        // showed before.
        view.onTap = {this, [this, identify, cellIndex] { ScrollCellSelected(identify, cellIndex); }};
        content = &view;
    }
    // Setup leaves the count at 0, the first OnTabToggle makes it 1 and the end of RowsIn makes it
    // 2, from where newly filled cells are left visible.
    if (_toggleCount <= 1) {
        content->BeforeTransitionEnter();
    }
}

void LeaderBoardScreen::ScrollCellSelected(int identify, int cellIndex) {
    // A tap on the list that is being left is ignored.
    if (identify != _selectedTabIndex || !_uiData) {
        return;
    }
    const LeaderboardRecordData& row = _uiData->Rows(identify).at(static_cast<std::size_t>(cellIndex));
    // A gap has no userInfo to read an id from.
    if (row.isEmpty) {
        return;
    }
    Push<FriendProfileScreen>(FriendProfileParameter{.userId = row.userInfo->profile->id});
    _isFromProfile = true;
}

// Neither list takes input until the new rows are in. The tabs are 0 and 1, so 1 - active is the
// other one.
Routine LeaderBoardScreen::Switch(int active) {
    const int inactive = 1 - active;
    for (const int identify : {active, inactive}) {
        FaderOf(identify).SetInteractable(false);
        FaderOf(identify).SetBlocksRaycasts(false);
    }
    FaderOf(active).SetAlpha(0);
    FaderOf(inactive).SetAlpha(1);
    _uiManager->BlockScreen(true);
    co_await RowsOut(inactive);

    // RowsOut ends by lifting the block, so it is asked for again before the lists change places;
    // the same holds after RowsIn.
    _uiManager->BlockScreen(true);
    FaderOf(active).SetAlpha(1);
    FaderOf(inactive).SetAlpha(0);
    co_await RowsIn(active);

    _uiManager->BlockScreen(true);
    FaderOf(active).SetInteractable(true);
    FaderOf(active).SetBlocksRaycasts(true);
    co_await WaitForSeconds(0.5s);
    _uiManager->BlockScreen(false);
}

Routine LeaderBoardScreen::RowsIn(int identify) {
    _uiManager->BlockScreen(true);
    const std::vector<Node*> cells = ListOf(identify).ActiveCells();
    if (!cells.empty()) {
        _gameEvent->Track(GameEvent::SFX::LeaderBoards, "Enter");
    }
    // Handles and not pointers, since a cell can go away during the waits below.
    std::vector<Handle<LeaderboardContentBase>> contents;
    for (Node* const cell : cells) {
        if (auto* const content = cell->GetComponent<LeaderboardContentBase>()) {
            content->BeforeTransitionEnter();
            contents.emplace_back(content);
        }
    }
    // The rows start 0.05 s apart: with ten cells the last one begins after 0.5 s.
    for (const Handle<LeaderboardContentBase>& content : contents) {
        co_await WaitForSeconds(0.05s);
        if (content) {
            content->TransitionEnter();
        }
    }
    ++_toggleCount;
    co_await NextFrame();
    _uiManager->BlockScreen(false);
}

Routine LeaderBoardScreen::RowsOut(int identify) {
    const std::vector<Node*> cells = ListOf(identify).ActiveCells();
    if (!cells.empty()) {
        _gameEvent->Track(GameEvent::SFX::LeaderBoards, "Exit");
    }
    _uiManager->BlockScreen(true);
    for (LeaderboardContentBase* const content :
         ListOf(identify).Content().GetComponentsInChildren<LeaderboardContentBase>()) {
        content->TransitionExit();
    }
    // About the length of a player row's exit, 0.18 + 0.05 + 0.18 s.
    co_await WaitForSeconds(0.4s);
    _uiManager->BlockScreen(false);
}

Routine LeaderBoardScreen::TransitionEnter(Param param) {
    co_await BaseScreen::TransitionEnter(param);
    // Coming back from a profile, the rows that the exit faded out have to be brought in again.
    if (_isFromProfile) {
        _isFromProfile = false;
        StartCoroutine(RowsIn(_selectedTabIndex));
    }
}

Routine LeaderBoardScreen::TransitionExit(Param) {
    // Stopped first, or its next step would bring rows in while these go out. The block it may
    // leave behind is lifted at the end of RowsOut.
    _switch.Stop();
    co_await RowsOut(_selectedTabIndex);
    _uiManager->BlockScreen(false);
}

void LeaderBoardScreen::OnHide(const Param&) {
    _switch.Stop();
    _uiManager->BlockScreen(false);
}

} // namespace plinkary

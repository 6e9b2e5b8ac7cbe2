/*
 * Requests the time-trial board, ranks it once for both tabs and lists the chosen one. `OnSetup`
 * clears the page and sends the request, and `RequestSuccess` stores the ranking and opens the
 * global tab. `ShowTab` flattens a ranking into `_shown`, which `DisplayRow` then reads by index,
 * so the cells and `_shown` must match one to one.
 */
#include "progression/timetrial/TimeTrialLeaderboardScreen.h"

#include "backend/leaderboards/LeaderBoardSystem.h"
#include "backend/players/UserInfoManager.h"
#include "matches/manager/MatchManager.h"
#include "progression/timetrial/TimeTrialScreen.h"
#include "ui/avatars/AvatarView.h"
#include "ui/manager/UIManager.h"

namespace plinkary {

namespace {

// Any other tab index shows the friends.
constexpr int globalTab = 1;

} // namespace

void TimeTrialLeaderboardScreen::Awake() {
    _back->onClick.Connect(this, &TimeTrialLeaderboardScreen::OnBack);
    _buttonPlay->onClick.Connect(this, &TimeTrialLeaderboardScreen::StartPlay);
    _toggleGroup->onValueChanged.Connect(this, &TimeTrialLeaderboardScreen::ShowTab);
}

void TimeTrialLeaderboardScreen::OnSetup(const Param&) {
    // Lets the play button work again each time the screen is set up.
    _isStarting = false;
    _loading->SetActive(true);
    GetNode().Set("alone", false);
    // Empties the list, so that rows from an earlier showing do not stand beside the loading sign.
    _list->SetRows(std::vector<RecyclingList::Row>{}, {this, &TimeTrialLeaderboardScreen::DisplayRow});
    _leaderBoardSystem->Request(LeaderBoardSystem::TimeTrialLeaderboardId(),
                                {this, &TimeTrialLeaderboardScreen::RequestSuccess});
}

void TimeTrialLeaderboardScreen::RequestSuccess(const UserInfoList& leaderBoard) {
    _loading->SetActive(false);
    _uiData = RankTimeTrialBoard(leaderBoard, _userInfoManager->Friends(), *_userInfoManager->Mine(), false);
    _selectedTabIndex = globalTab;
    _toggleGroup->SetValue(globalTab);
    // Called directly, so the rows do not depend on `SetValue` raising a change. A repeated call
    // is harmless, as `ShowTab` rebuilds everything.
    ShowTab(globalTab);
}

void TimeTrialLeaderboardScreen::ShowTab(int index) {
    _selectedTabIndex = index;
    const std::vector<TimeTrialRow>& rows = index == globalTab ? _uiData.global : _uiData.friends;
    const TimeTrialRow& mine = index == globalTab ? _uiData.userGlobalRankData : _uiData.userRankData;
    _shown.clear();
    if (mine.userInfo) {
        _shown.push_back(mine);
        // The gap needs somebody to separate: a board of the player and two others gives four rows
        // (player, gap, two others), while a board of the player alone gives one.
        if (rows.size() > 1) {
            _shown.push_back(TimeTrialRow{.isEmpty = true});
        }
    }
    for (const TimeTrialRow& row : rows) {
        // The player already stands at the top and is not listed a second time.
        if (!row.isPlayer) {
            _shown.push_back(row);
        }
    }
    // A board with nobody but the player says why, instead of leaving the page blank.
    GetNode().Set("alone",
                  std::ranges::none_of(_shown, [](const TimeTrialRow& row) { return !row.isEmpty && !row.isPlayer; }));
    GetNode().Set("aloneKey",
                  std::string(index == globalTab ? "Leaderboard.alone_global" : "Leaderboard.alone_friends"));
    // One cell for each entry of `_shown`, gaps included, keeps the list's indices valid for
    // `DisplayRow`.
    std::vector<RecyclingList::Row> cells;
    for (const TimeTrialRow& row : _shown) {
        cells.push_back({row.isEmpty ? "TimeTrialLeaderboardGap" : "TimeTrialLeaderboardRow"});
    }
    _list->SetRows(std::move(cells), {this, &TimeTrialLeaderboardScreen::DisplayRow});
}

void TimeTrialLeaderboardScreen::DisplayRow(Node& view, int index) {
    const TimeTrialRow& row = _shown.at(static_cast<std::size_t>(index));
    // A gap has no data to fill in.
    if (row.isEmpty) {
        return;
    }
    view.Set("rank", row.rank);
    view.Set("userName", row.userName);
    view.Set("score", row.score);
    view.Set("isPlayer", row.isPlayer);
    if (Node* const avatar = view.Find("avatar"); avatar && row.userInfo) {
        avatar->GetOrAddComponent<AvatarView>().SetProfile(row.userInfo->profile);
    }
}

void TimeTrialLeaderboardScreen::StartPlay() {
    // Further presses are ignored until the next `OnSetup`, so one showing starts at most one run.
    if (!std::exchange(_isStarting, true)) {
        StartTimeTrial(*_matchManager, *_uiManager);
    }
}

} // namespace plinkary

#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/RecyclingList.h"
#include "progression/timetrial/TimeTrialRanking.h"
#include "ui/screens/BaseScreen.h"

namespace plinkary {

class LeaderBoardSystem;
class MatchManager;
class UserInfoManager;

/// The time-trial high scores of friends and of everybody, with a button that starts a run. It opens on the global
/// tab once the board has arrived.
class TimeTrialLeaderboardScreen final : public BaseScreen {
public:
    void OnSetup(const Param& param) override;
    void OnBack() override { Close(); }

    void StartPlay();
    void RequestSuccess(const UserInfoList& leaderBoard);

private:
    void Awake() override;
    void ShowTab(int index);
    void DisplayRow(Node& view, int index);

    Inject<UIManager> _uiManager{this};
    Inject<MatchManager> _matchManager{this};
    Inject<UserInfoManager> _userInfoManager{this};
    Inject<LeaderBoardSystem> _leaderBoardSystem{this};

    Child<Tabs> _toggleGroup{this, "boardTabs"};
    Child<RecyclingList> _list{this, "rows"};
    Child<Button> _buttonPlay{this, "playTimeTrial"};
    Child<Button> _back{this, "back"};
    Child<Node> _loading{this, "loading"};

    TimeTrialBoard _uiData;
    /// The rows of the tab shown: the local player's first, then a gap, then everybody in order.
    std::vector<TimeTrialRow> _shown;
    int _selectedTabIndex = 1;
    bool _isStarting = false;
};

} // namespace plinkary

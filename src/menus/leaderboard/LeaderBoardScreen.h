#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/RecyclingList.h"
#include "menus/leaderboard/LeaderboardData.h"
#include "ui/screens/BaseScreen.h"

namespace plinkary {

class GameEventManager;
class INavigationListener;
class LeaderBoardSystem;
class UserInfoManager;

/// The global high scores in two tabs, the player's friends and the whole world. A row opens that player's profile.
class LeaderBoardScreen : public BaseScreen {
public:
    static constexpr char friendsIdentifier[] = "friends";
    static constexpr char globalIdentifier[] = "global";

    /// The parameter is none, or the navigation bar as an `INavigationListener*`.
    void OnSetup(const Param& param) override;
    Routine TransitionEnter(Param param) override;
    Routine TransitionExit(Param param) override;
    /// A change of scene skips the exit, so the screens must not stay blocked.
    void OnHide(const Param& param) override;
    /// Under the navigation bar, back to the tab before; otherwise the screen closes.
    void OnBack() override;

    void RequestSuccess(const UserInfoList& leaderBoards);

protected:
    virtual void OnTabToggle(int tab);
    virtual LeaderboardUIData GenerateData(const UserInfoList& leaderBoards);
    void ScrollCellSelected(int identify, int cellIndex);

    Inject<UserInfoManager> _userInfoManager{this};
    Inject<UIManager> _uiManager{this};
    Inject<LeaderBoardSystem> _leaderBoardSystem{this};
    Inject<GameEventManager> _gameEvent{this};

private:
    void Awake() override;
    void Reload(int identify);
    void FillCell(int identify, Node& cell, int cellIndex);
    RecyclingList& ListOf(int identify) const { return identify == 0 ? *_scrollViewFriends : *_scrollViewGlobal; }
    CanvasGroup& FaderOf(int identify) const { return identify == 0 ? *_canvasGroupFriends : *_canvasGroupGlobal; }
    Routine Switch(int active);
    Routine RowsIn(int identify);
    Routine RowsOut(int identify);

    Child<RecyclingList> _scrollViewFriends{this, "friendsList"};
    Child<RecyclingList> _scrollViewGlobal{this, "globalList"};
    Child<CanvasGroup> _canvasGroupFriends{this, "friendsList"};
    Child<CanvasGroup> _canvasGroupGlobal{this, "globalList"};
    Child<Tabs> _toggleGroup{this, "leaderboardTabs"};
    Child<Button> _back{this, "back"};

    std::optional<LeaderboardUIData> _uiData;
    int _selectedTabIndex = LeaderboardUIData::friendsTab;
    INavigationListener* _listener = nullptr;
    /// Rows filled until the first entrance of a list start hidden; later ones appear at once.
    int _toggleCount = 0;
    bool _isFromProfile = false;
    RoutineHandle _switch;
};

} // namespace plinkary

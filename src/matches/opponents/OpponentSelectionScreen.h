#pragma once

#include "backend/players/LocalCache.h"
#include "engine/motion/Animator.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/RecyclingList.h"
#include "matches/opponents/FriendInvitation.h"
#include "matches/opponents/OpponentFinder.h"
#include "matches/opponents/OpponentSelectionCell.h"
#include "ui/screens/BaseScreen.h"

#include <set>

namespace plinkary {

class FTUESystem;

/// Starts a match: against a random opponent or a friend. It also lists the challenge events and pays their rewards.
class OpponentSelectionScreen final : public BaseScreen {
public:
    void OnSetup(const Param& param) override;
    Routine TransitionEnter(Param param) override;
    Routine TransitionExit(Param param) override;
    void OnBack() override;

    /// The templates of every kind of row that the list may hold.
    static std::vector<std::string> RowTemplates();

    void RandomOpponent();
    /// Against a fake friend, for testers.
    void RandomAiOpponent();
    void InviteFriend();
    void OnFriendClick(const UserInfo& userInfo);

private:
    void Awake() override;

    void BuildCells();
    void AddFriendCells(int headerKey, const UserInfoList& friends);
    void DisplayCell(Node& view, int index);
    void SelectCell(int index);
    int ShowActiveCells();

    Routine WaitFindMatch();
    void RegisterTutorialMatch(const MatchData& match);
    void OpenMatch(const MatchData& match);
    void ShowNetworkError();
    void ShowChallengeReward();

    Inject<UIManager> _uiManager{this};
    Inject<MatchManager> _matchManager{this};
    Inject<UserInfoManager> _userInfoManager{this};
    Inject<GameEventManager> _gameEvent{this};
    Inject<FTUESystem> _ftueSystem{this};
    Inject<IChallengeEventCells> _challengeEvents{this};

    Child<RecyclingList> _list{this, "opponents"};
    Child<Button> _back{this, "back"};
    Child<Button> _fakeFriend{this, "fakeFriend"};
    Child<Animator> _animator{this, "screenAnimator"};

    OpponentFinder _finder;
    FriendInvitation _invitation;
    std::vector<OpponentSelectionCell> _cells;
    /// The cells that have played their entrance during this presentation.
    std::set<int> _cellAnimationMarked;
    /// No value while the search runs, and null when it has failed.
    std::optional<MatchPtr> _newMatchData;
    bool _isFindMatch = false;
    bool _cellClickable = false;
    bool _transitionEntered = false;
    bool _willShowBannerAfterClose = false;
};

} // namespace plinkary

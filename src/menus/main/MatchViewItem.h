#pragma once

#include "menus/main/MatchActions.h"
#include "menus/main/PressAndHold.h"
#include "menus/main/SwipeUI.h"
#include "round/match/MatchData.h"
#include "ui/avatars/AvatarView.h"

namespace plinkary {

class LocalizationSystem;

/// The row of one match: the opponent, how things stand, and the buttons that fit.
class MatchViewItem final : public Component {
public:
    void Init(MatchPtr matchData);

private:
    void Awake() override;

    void ShowOpponent();
    void ShowTurn();
    void ShowButtons();
    std::string LeadText() const;
    std::string OpponentName() const;

    void OnTapMatchView();
    void OnTapDelete();
    void OnSwipeStateChanged(bool isShow);

    Inject<UIManager> _uiManager{this};
    Inject<MatchManager> _matchManager{this};
    Inject<UserInfoManager> _userInfoManager{this};
    Inject<LocalizationSystem> _localization{this};
    Child<PressAndHold> _press{this, "matchRow"};
    Child<AvatarView> _avatarView{this, "opponentAvatar"};
    Child<Label> _name{this, "opponentName"};
    Child<Label> _round{this, "matchRound"};
    Child<Label> _lead{this, "matchLead"};
    Child<Label> _challengeText{this, "matchChallenge"};
    Child<Button> _buttonAccept{this, "acceptChallenge"};
    Child<Button> _buttonDecline{this, "declineChallenge"};
    Child<Button> _buttonCollect{this, "collect"};
    Child<Button> _buttonShowDeleteMenu{this, "showDelete"};
    Child<Button> _buttonDelete{this, "deleteMatch"};
    Child<SwipeUI> _swipeUi{this, "deletePanel"};

    MatchPtr _matchData;
    MatchActions _actions;
};

} // namespace plinkary

/*
 * Declares a row component that ties one match to its labels, avatar and action buttons. `Init` is
 * handed the match, and the button handlers later read it through `_matchData`. Accept and decline
 * go straight to `_actions`, while collect and delete go through the row's own tap methods. Each
 * `ChildOnUse` button carries a setup callback that connects its click, so a handler exists only
 * once its button does.
 */
#pragma once

#include "engine/scene/ChildOnUse.h"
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
    void SetCollectable(bool collectable);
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
    // The id is read from `_matchData` at the tap, not captured at setup, so the button acts on
    // whichever match the row holds by then.
    ChildOnUse<Button> _buttonAccept{
        this, "acceptLoader", "acceptChallenge",
        [this](Button& button) { button.onClick.Connect(this, [this] { _actions.AcceptChallenge(_matchData->id); }); }};
    ChildOnUse<Button> _buttonDecline{this, "declineLoader", "declineChallenge", [this](Button& button) {
                                          button.onClick.Connect(this,
                                                                 [this] { _actions.DeclineChallenge(_matchData->id); });
                                      }};
    // Shares its handler with `OnTapMatchView`, so a change to what that method does changes this
    // button too.
    ChildOnUse<Button> _buttonCollect{this, "collectLoader", "collect", [this](Button& button) {
                                          button.onClick.Connect(this, &MatchViewItem::OnTapMatchView);
                                      }};
    Child<Button> _buttonShowDeleteMenu{this, "showDelete"};
    ChildOnUse<Button> _buttonDelete{this, "deleteLoader", "deleteMatch", [this](Button& button) {
                                         button.onClick.Connect(this, &MatchViewItem::OnTapDelete);
                                     }};
    Child<SwipeUI> _swipeUi{this, "deletePanel"};

    // Has to point at a match before accept or decline can be tapped, since both handlers read its
    // id.
    MatchPtr _matchData;
    MatchActions _actions;
};

} // namespace plinkary

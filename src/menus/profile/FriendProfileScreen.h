#pragma once

#include "matches/friends/FriendProfileParameter.h"
#include "menus/profile/ProfileView.h"
#include "ui/screens/BaseScreen.h"

namespace plinkary {

class GameData;
class GameEventManager;
class MatchManager;
class MatchData;

/// Anybody's profile by id, with a button to play them. Tapping one of their opponents opens that profile instead.
class FriendProfileScreen final : public BaseScreen {
public:
    using Parameter = FriendProfileParameter;

    void OnSetup(const Param& param) override;
    Routine TransitionEnter(Param param) override;
    Routine TransitionExit(Param param) override;

    void Challenge();
    void OnOpenOtherProfile(const std::string& userId);

    /// The sound event's payload when a profile is shown.
    std::string sfxNameEnter = "Enter";

private:
    void Awake() override;
    void ShowProfile(const UserInfoPtr& userInfo);
    bool HasRejectedOrResignedMatch(const UserInfo& userInfo) const;
    void GoToMatch(const MatchData& match);
    void ShowError(const std::string& message, bool displayIcon, Seconds timeAppear);
    /// Opens the profile view once the player is known.
    Routine EnterOnceKnown();

    Inject<UserInfoManager> _userInfoManager{this};
    Inject<MatchManager> _matchManager{this};
    Inject<UIManager> _uiManager{this};
    Inject<GameData> _gameData{this};
    Inject<GameEventManager> _gameEvent{this};
    Child<ProfileView> _profileView{this, "."};
    Child<Button> _back{this, "back"};
    Child<Node> _body{this, "profileBody"};

    Parameter _parameter;
    UserInfoPtr _userInfo;
    /// Counts the openings, so that a late answer for an earlier one is dropped.
    int _openings = 0;
    RoutineHandle _entering;
};

} // namespace plinkary

#pragma once

#include "menus/profile/ProfileView.h"
#include "ui/screens/BaseScreen.h"

namespace plinkary {

class BrainCloudSystem;
class GameData;
class GameEventManager;
class INavigationListener;

/// The local player's own profile: the statistics, the avatar pickers and the change of name.
class ProfileScreen final : public BaseScreen {
public:
    /// The parameter is none, or the navigation bar as an `INavigationListener*`.
    void OnSetup(const Param& param) override;
    Routine TransitionEnter(Param param) override;
    Routine TransitionExit(Param param) override;
    void OnTransitionExit(const Param& param) override;
    void OnBack() override;

    void OnEditName();
    void OnProfileNameChanged(const std::string& newName);
    void OnOpenOtherProfile(const std::string& userId);

private:
    void Awake() override;
    void SetupView();

    Inject<UserInfoManager> _userInfoManager{this};
    Inject<UIManager> _uiManager{this};
    Inject<GameEventManager> _gameEvent{this};
    Inject<GameData> _gameData{this};
    Inject<BrainCloudSystem> _brainCloud{this};
    Inject<LocalizationSystem> _localization{this};
    Child<ProfileView> _profileView{this, "."};
    Child<Button> _back{this, "back"};
    Child<Button> _editName{this, "editName"};

    INavigationListener* _listener = nullptr;
};

} // namespace plinkary

#pragma once

#include "engine/motion/Animator.h"
#include "engine/scene/ChildOnUse.h"
#include "engine/widgets/Button.h"
#include "menus/bonus/MenuRewardActions.h"
#include "menus/main/MatchListView.h"
#include "menus/main/MenuPopupPass.h"
#include "menus/topics/FollowedTopicsView.h"
#include "ui/pages/Page.h"

namespace plinkary {

class AudioController;
class FTUESystem;
class FriendManager;
class GameEventManager;
class MatchManager;

/// The menu's first page: the player's matches by whose turn it is, and the button that starts another.
class MainMenuScreen final : public Page {
public:
    void OnSetup(const Param& param) override;
    Routine TransitionEnter() override;

    void OnNewGame();
    void OnTapLeaderBoard();
    void OnClickTurnOnPush();
    /// For a layout's bonus controls, which pass the bundle's id.
    void OnButtonBonus(const std::string& bonusBundleId) { _rewards.OnButtonBonus(bonusBundleId); }
    void OnButtonFreeCoin(const std::string& bundleId) { _rewards.OnButtonFreeCoin(bundleId); }
    /// Asks whether to quit.
    void OnBack() override;
    Routine AnimEnter();
    Routine AnimExit();
    /// Makes ready what the menu's first taps would otherwise make in their frames.
    Routine PrepareWhileIdle();

private:
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnEndOfFrame() override;
    void ListenToClips();

    /// Asks for the list to be rebuilt at the end of this frame. Several events that touch the matches often come in
    /// one frame (a fetch, its request's own success, a bot's turns), and each rebuild costs milliseconds.
    void UpdateListGame() { _listStale = true; }
    /// Rebuilds the list, and shows it or the empty state.
    void RebuildList();
    void FetchData(bool showLoading);
    void OnFetchFailure(const std::string& error);
    void MakeGiftForTesters();
    void PlayDefaultContent(std::string_view trigger);

    Inject<UIManager> _uiManager{this};
    Inject<AudioController> _audio{this};
    Inject<GameEventManager> _gameEvent{this};
    Inject<FTUESystem> _ftueSystem{this};
    Inject<MatchManager> _matchManager{this};
    Inject<FriendManager> _friendManager{this};
    Child<MatchListView> _list{this, "matches"};
    Child<RecyclingList> _listRows{this, "matches"};
    Child<Button> _newGame{this, "newGame"};
    Child<Button> _refresh{this, "refresh"};
    ChildOnUse<Button> _bonus{this, "bonusLoader", "bonus", [this](Button& bonus) {
                                  bonus.onClick.Connect(
                                      this, [this] { OnButtonBonus(_bonus->GetNode().Get<std::string>("bundleId")); });
                              }};
    Child<Button> _freeCoin{this, "freeCoin"};
    ChildOnUse<Button> _turnOnPush{this, "turnOnPushLoader", "turnOnPush", [this](Button& turnOnPush) {
                                       turnOnPush.onClick.Connect(this, &MainMenuScreen::OnClickTurnOnPush);
                                   }};
    Child<Animator> _animator{this, "animator"};
    Child<Animator> _defaultContentAnimator{this, "noMatchAnimator"};
    Child<FollowedTopicsView> _followedTopics{this, "followedTopics"};

    MenuPopupPass _popups;
    MenuRewardActions _rewards;
    bool _notificationEnabledBefore = true;
    /// The page's entrance has played.
    bool _entered = false;
    bool _listStale = false;
};

} // namespace plinkary

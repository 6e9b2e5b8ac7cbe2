/*
 * Declares the screen for a finished match, whose state is set up from a match id and then shared
 * by three flows: the entrance and its skipping, the payment behind the continue button, and the
 * rematch. Setup must come first, since the other two flows read the match it found. The children
 * are bound by node path, so those names have to agree with the scene.
 */
#pragma once

#include "engine/widgets/ParticleBurst.h"
#include "matches/gameover/GameOverRoundPanel.h"
#include "matches/gameover/GameOverTitleController.h"
#include "matches/play/MatchScreens.h"
#include "matches/results/PlayerView.h"
#include "round/match/MatchData.h"
#include "ui/rewards/RewardUiData.h"
#include "ui/screens/BaseScreen.h"

namespace plinkary {

class GameEventManager;
class IExchangeManager;
class IRatePrompt;

/// Presents a finished match, given by its id. The first time it pays the rewards; later it offers a rematch.
class GameOverScreen final : public BaseScreen {
public:
    void OnSetup(const Param& param) override;
    Routine TransitionEnter(Param param) override;
    void OnTransitionEnter(const Param& param) override;
    Routine TransitionExit(Param param) override;
    void OnBack() override;

private:
    void Awake() override;
    void ConnectAnimationEvents();

    void ShowOutcome();
    void ShowPlayer(PlayerView& view, const std::shared_ptr<Profile>& player);
    void ShowRounds();
    // Shows or hides the rematch button and labels the continue button to suit.
    void OfferRematch(bool offer);

    void SkipAnimation();
    void SetAnimatorSpeed(float speed);
    void TriggerHeadEffects(std::string_view trigger);
    Routine PlayRoundAppearAnim();

    void TapToContinue();
    // Runs across frames and ends by leaving the screen or showing the rating prompt.
    Routine PayRewards();
    void MarkEndGameShown();
    void OnRewarded();
    void Leave();

    void TapRematch();
    void CreateRematch(const Profile& opponent);
    void OpenMatch(const MatchData& match);

    Inject<UIManager> _uiManager{this};
    Inject<PVGameDatabase> _database{this};
    Inject<IExchangeManager> _exchangeManager{this};
    Inject<MatchManager> _matchManager{this};
    Inject<UserInfoManager> _userInfoManager{this};
    // May be empty, and is tested before use.
    Inject<IRatePrompt> _rateMeManager{this};
    Inject<GameEventManager> _gameEvent{this};

    Child<Animator> _animator{this, "screenAnimator"};
    Child<Node> _winEffect{this, "winEffect"};
    Child<Node> _loseEffect{this, "loseEffect"};
    Child<Animator> _animatorWinEffect{this, "winEffect/animator"};
    Child<Animator> _animatorLoseEffect{this, "loseEffect/animator"};
    Child<ParticleBurst> _confetti{this, "confetti"};
    Child<GameOverTitleController> _title{this, "titleWord"};
    Child<PlayerView> _userView{this, "localPlayer"};
    Child<PlayerView> _opponentView{this, "opponentPlayer"};
    Child<Node> _playerAura{this, "playerAura"};
    Child<Node> _opponentAura{this, "opponentAura"};
    Child<Node> _roundLines{this, "roundLines"};
    // Filled over several frames, so code that needs every line must complete it first.
    CopiesInOrder<GameOverRoundPanel> _roundPanels;
    Child<Button> _rematch{this, "rematch"};
    Child<Button> _continue{this, "continue"};

    /// Null for a match that is not stored.
    MatchPtr _matchData;
    // Copied from the match in setup and unchanged until the next one.
    Result _result = Result::NotOver;
    // Real time of the setup, from which the half second without skipping is measured.
    Seconds _startedTime{};
    // True from the entrance until a skip or the exit; it also sets the pace of the round lines.
    bool _animationSkipable = true;
    /// Set from the tap on continue until the screen has gone.
    bool _isContinuing = false;
    // Lets the exit animation run once per setup.
    bool _transitionExited = false;
};

} // namespace plinkary

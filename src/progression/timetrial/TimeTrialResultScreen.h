#pragma once

#include "engine/motion/Animator.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "ui/screens/BaseScreen.h"

namespace plinkary {

class BrainCloudSystem;
class GameData;
class GameEventManager;
class IAds;
class UserInfoManager;

/// Closes a time trial: records the result, posts a new best, and shows the score, the best and the player's place
/// on the cached board. Its parameter is the finished `MatchPtr`.
class TimeTrialResultScreen final : public BaseScreen {
public:
    void OnSetup(const Param& param) override;
    Routine TransitionEnter(Param param) override;
    Routine TransitionExit(Param param) override;
    void OnBack() override { OnButtonBack(); }

    void OnButtonBack();
    void OnContinue();

    std::string _adPlacementName = "time_trial_result";

private:
    void Awake() override;
    void RecordResult(int score, int playTime);
    void AnimationCurrentScore();
    void AnimationHighestScore();
    void AnimationPlayerRank();
    void Leave(std::string scene);

    Inject<UIManager> _uiManager{this};
    Inject<GameData> _gameData{this};
    Inject<BrainCloudSystem> _brainCloud{this};
    Inject<UserInfoManager> _userInfoManager{this};
    Inject<GameEventManager> _gameEvent{this};
    Inject<IAds> _ads{this};

    Child<Label> _labelHighScore{this, "highScore"};
    Child<Label> _labelCurrentScore{this, "currentScore"};
    Child<Label> _labelRank{this, "rank"};
    Child<Button> _buttonPlay{this, "playAgain"};
    Child<Button> _buttonBack{this, "back"};
    Child<Animator> _animator{this, "resultAnimator"};

    std::string _currentScoreFormat;
    std::string _highScoreFormat;
    int _currentScore = 0;
    int _highestScore = 0;
    int _currentRank = 0;
    std::string _timeTrialLeaderboardId;
    bool _isLeaving = false;
};

} // namespace plinkary

/*
 * Holds the widgets, tuning values and state behind a level-up scene whose animation and payment
 * are separate routines. LevelUp works from the level number stored by OnShow, while CollectReward
 * sets the flag that OnBack tests. The widgets are bound by the names given here, which must match
 * those in the screen's layout.
 */
#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ParticleBurst.h"
#include "engine/widgets/ProgressBar.h"
#include "ui/avatars/AvatarView.h"
#include "ui/screens/BaseScreen.h"

namespace plinkary {

class GameData;
class PVGameDatabase;
class StoryModeSystem;

/// Celebrates a completed story level, then pays it and moves the story on. It can be left only once it has paid.
class StoryModeCompletedScreen final : public BaseScreen {
public:
    void OnShow(const Param& param) override;
    Routine TransitionEnter(Param param) override;
    void OnTransitionEnter(const Param& param) override;
    void OnBack() override;

    // Fill time of the main bar. The small bar fills in a third of it and the main one drains in a
    // quarter, so 1 s gives about 0.33 s and 0.25 s.
    Seconds _progressSliderAnimationDuration = 1s;
    float _scalePunchStrength = 0.2f;
    Seconds _scalePunchDuration = 0.15s;

private:
    void Awake() override;
    void ShowLevelReward();
    Routine LevelUp();
    Routine CollectReward();

    Inject<StoryModeSystem> _storyModeSystem{this};
    Inject<GameData> _gameData{this};
    Inject<PVGameDatabase> _gameDatabase{this};

    Child<AvatarView> avatarView{this, "avatar"};
    Child<ProgressBar> subProgressSlider{this, "subProgress"};
    Child<ProgressBar> mainProgressSlider{this, "mainProgress"};
    Child<ParticleBurst> currentLevelPsEffect{this, "levelUpBurst"};
    Child<ParticleBurst> nextLevelPsEffect{this, "nextLevelBurst"};
    Child<ParticleBurst> rewardPsEffect{this, "rewardBurst"};
    Child<Node> currentLevelFrame{this, "currentLevelFrame"};
    Child<Node> nextLevelFrame{this, "nextLevelFrame"};
    Child<Label> currentLevelTxt{this, "currentLevel"};
    Child<Label> nextLevelTxt{this, "nextLevel"};
    Child<Label> levelUpTxt{this, "levelUp"};
    Child<Label> rewardAmountTxt{this, "rewardAmount"};
    Child<Image> rewardIcon{this, "rewardIcon"};
    Child<Button> _close{this, "close"};

    int _oldLevel = 0;
    int _currentLevel = 0;
    // Hiding the close button alone would not hold the player here, since OnBack is public and can
    // be called without it.
    bool _hasCollected = false;
};

} // namespace plinkary

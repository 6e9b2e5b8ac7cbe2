/*
 * Declares the page's state and the nodes it writes to. Entry points called by the page framework
 * and by the buttons lead to small update methods that read the story record afresh, so the page
 * keeps no copy of the progress. What it does hold is the reel's contents and two flags that stop
 * overlapping coroutines.
 */
#pragma once

#include "engine/motion/Ease.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "ui/pages/Page.h"

namespace plinkary {

class IInventory;
class StoryModeSystem;
class UIManager;

/// The story's page of the menu: the current level, its topic on a two-cell reel, the answers found against the
/// target, the level's reward and the way to the next milestone. Milestones are paid when the page comes into view.
class StoryModeScreen final : public Page {
public:
    Routine OnPageSelected() override;
    void OnPageSwipedTo() override;
    void OnSetup(const Param& param) override;
    Routine TransitionEnter() override;

    void OnRerollClicked();
    void OnStartClicked();

    // The reel's tuning.
    Ease _easeForReelIn = Ease::InBack;
    Ease _easeForReelOut = Ease::OutBack;
    // Time for the reel to move down by one cell. The first and last steps of a spin take twice
    // this.
    Seconds _rollDownTime = 0.11s;
    float _easeOverShoot = 3;
    // Divided by _rollDownTime to get the number of steps, so changing either one changes how many
    // topics pass by. _rollDownTime must not be zero.
    Seconds _rerollTime = 4.5s;

private:
    void Awake() override;

    void SetupInitialReelItemInfos();
    void SetReelItem(std::size_t index, const std::string& levelId);
    void ObserveChanges();
    void UpdateRerollBtnState();
    void UpdateBtns();
    void UpdateStoryModeInfos();
    void UpdateMilestoneProgressRewards(int levelToCheck);
    void ShowFinished();
    void ShowRerollWarning();
    void SetReelAnimating(bool animating);
    std::string RandomPoolId() const;

    Routine CollectAndUpdateMilestoneProgress();
    Routine DoSlotMachineRerollAnimation();
    void ResetReelPositionAndItems(bool currentComesNext);

    Inject<UIManager> _uiManager{this};
    Inject<StoryModeSystem> _storyModeSystem{this};
    Inject<IInventory> _inventory{this};

    Child<Button> rerollBtn{this, "reroll"};
    Child<Button> startOrResumeBtn{this, "start"};
    Child<Label> levelTxt{this, "level"};
    Child<Label> answerCompletedTxt{this, "answersFound"};
    Child<ProgressBar> answerCompletedSlider{this, "answersFoundBar"};
    Child<Image> levelRewardImg{this, "levelReward"};
    Child<Label> milestoneCompletedTxt{this, "milestoneProgress"};
    Child<ProgressBar> milestoneCompletedSlider{this, "milestoneProgressBar"};
    Child<Node> milestoneRewardHolder{this, "milestoneReward"};
    Child<Image> milestoneRewardImg{this, "milestoneRewardIcon"};
    Child<Node> completedBlocker{this, "completedBlocker"};
    Child<Node> rerollBlocker{this, "rerollBlocker"};

    // Level ids from the top cell down, where an empty id is a blank cell. SetReelItem writes by
    // index, so the vector must be sized first, as SetupInitialReelItemInfos does.
    std::vector<std::string> _reelItemIds;
    // True from the start of a spin until its final refresh.
    bool _isReelAnimating = false;
    // Held across the wait for the reward dialog.
    bool _isCollectingMilestone = false;
};

} // namespace plinkary

#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Child.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "progression/dailybonus/DailyLoginBonusConfig.h"

#include <map>

namespace plinkary {

class DailyLoginBonusSystem;
class PVGameDatabase;

/// A reward day on the milestone bar. It takes a tap only while it is today's.
class MilestoneMarkItemInLoginBonus final : public Component {
public:
    void Setup(int dayTrigger, const std::string& icon, Callback<> onReceiveRewardClickedCallback);
    void SetActiveState(bool active);
    bool IsActive() const { return _active; }
    void OnReceiveRewardClicked();

private:
    void Awake() override;
    void DoPulsingAnimation();

    Child<Button> _button{this, "."};
    Child<Image> _icon{this, "rewardIcon"};
    Child<Label> _dayMark{this, "dayMark"};
    Child<Node> _border{this, "border"};

    Tween _pulse;
    Callback<> _onReceiveRewardClicked;
    bool _active = false;
};

/// The milestone bar: how far the streak has come in the current milestone cycle, and a mark per reward day.
class MileStoneLoginBonusHandler final : public Component {
public:
    /// Where a mark for that day stands along the bar, from 0 to 1.
    static float MarkPosition(int dayTrigger, int cycleLength);

    Routine Setup();
    /// Moves the bar on to today and lights today's mark.
    Routine AnimateAdvancingOneDayInMilestone();
    void OnReceivedMilestoneRewardClicked();

    /// Null when the table has no milestone cycle.
    const MilestoneMarkItemInLoginBonus* MarkOf(int dayTrigger) const;

private:
    void InitMilestoneSlider();
    void InitAllMilestoneRewardMark();
    void SetSliderValue(float value);
    Routine CollectMilestoneReward();

    Inject<PVGameDatabase> _database{this};
    Inject<DailyLoginBonusSystem> _system{this};

    Child<Label> _dayCount{this, "milestoneDayCount"};
    Child<ProgressBar> _slider{this, "milestoneBar"};
    Child<Node> _marks{this, "milestoneMarks"};

    std::optional<DailyLoginBonusConfig::RewardConfig> _config;
    int _day = 0;
    float _sliderValue = 0;
    std::map<int, Handle<MilestoneMarkItemInLoginBonus>> _milestoneMarkItems;
};

} // namespace plinkary

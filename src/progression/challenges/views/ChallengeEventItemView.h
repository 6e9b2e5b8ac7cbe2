#pragma once

#include "engine/scene/Child.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "progression/challenges/ChallengeEventConfig.h"
#include "progression/challenges/ChallengeEventUserData.h"

#include <array>

namespace plinkary {

class ChallengeEventSystem;
class LocalizationSystem;
struct Reward;

/// An objective's reward on an event's progress bar.
class ChallengeEventRewardIndicator final : public Component {
public:
    /// `position` is its place along the bar, from 0 to 1.
    void Set(const Reward& reward, float position);

private:
    Inject<LocalizationSystem> _localization{this};

    Child<Image> _icon{this, "indicatorIcon"};
    Child<Label> _name{this, "indicatorName"};
};

/// How far the player has come in an event, with its three objectives along the way.
class ChallengeEventProgressbar final : public Component {
public:
    /// What the bar shows of the points: never more than the total.
    static int ShownProgress(const ChallengeEventConfig& config, const ChallengeEventData& eventData);
    /// An empty bar still shows a sliver.
    static float BarValue(const ChallengeEventConfig& config, const ChallengeEventData& eventData);
    /// Where the objectives stand along the bar, from 0 to 1.
    static std::array<float, 3> IndicatorPositions(const ChallengeEventConfig& config);

    void Set(const ChallengeEventConfig& config, const ChallengeEventData& eventData);

private:
    Inject<ChallengeEventSystem> _system{this};

    Child<ProgressBar> _slider{this, "progressSlider"};
    Child<Label> _progress{this, "progressText"};
    ChildList<ChallengeEventRewardIndicator> _indicators{this, "rewardIndicator"};
};

/// The parts that the announcement and the running event share: the name, the time, and the two big rewards.
class ChallengeEventCellView : public Component {
protected:
    void ShowRewards(const ChallengeEventConfig& config);

    Inject<ChallengeEventSystem> _system{this};
    Inject<LocalizationSystem> _localization{this};

    Child<Image> _secondReward{this, "secondReward"};
    Child<Image> _thirdReward{this, "thirdReward"};
    Child<Label> _time{this, "eventTime"};
    Child<Label> _name{this, "eventName"};
};

/// An event that starts soon.
class ChallengeEventBannerItemView final : public ChallengeEventCellView {
public:
    void Setup(const ChallengeEventConfig& config);
};

/// A running event, with the player's progress.
class ChallengeEventItemView final : public ChallengeEventCellView {
public:
    void Setup(const ChallengeEventConfig& config, const ChallengeEventData& eventData);

private:
    Child<ChallengeEventProgressbar> _progressBar{this, "eventProgress"};
};

} // namespace plinkary

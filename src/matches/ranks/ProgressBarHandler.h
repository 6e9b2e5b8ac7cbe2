#pragma once

#include "core/player/UserExperience.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Child.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"

namespace plinkary {

class LocalizationSystem;
struct Ranks;

/// The experience bar: counts a gain up and fills once for each rank passed.
class ProgressBarHandler final : public Component {
public:
    static constexpr char UpRankTrigger[] = "UpRank";

    void Setup(const UserExperience& experience, std::shared_ptr<const Ranks> ranks);
    /// Ends when the bar has run its whole way.
    Routine Process(UserExperience oldData, UserExperience newData);

private:
    void CountUp(float gain);
    void ShowGain(const std::string& amount);
    void ShowRank(int rank);
    void Celebrate(int rank);
    Tween FillTo(float target, Seconds duration);

    Inject<LocalizationSystem> _localize{this};
    Child<ProgressBar> _mainSlider{this, "mainSlider"};
    Child<ProgressBar> _subSlider{this, "subSlider"};
    Child<Label> _currentRank{this, "currentRank"};
    Child<Label> _nextRank{this, "nextRank"};
    Child<Label> _xpGainAmount{this, "xpGain"};
    Child<Node> _rankUpText{this, "rankUp"};
    Child<Animator> _rankAnimator{this, "rankAnimator"};

    std::shared_ptr<const Ranks> _ranks;
};

} // namespace plinkary

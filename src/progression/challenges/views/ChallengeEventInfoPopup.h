#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "progression/challenges/ChallengeEventConfig.h"
#include "ui/screens/BaseScreen.h"

namespace plinkary {

class ChallengeEventSystem;
struct Reward;

/// One objective's prize in the event's information.
class ChallengeEventInfoRewardView final : public Component {
public:
    /// A limited item is named; anything else shows its quantity.
    static std::string Caption(const Reward& reward, const LocalizationSystem& localization);

    void Set(const Reward& reward);

private:
    Inject<LocalizationSystem> _localization{this};

    Child<Image> _icon{this, "infoRewardIcon"};
    Child<Label> _name{this, "infoRewardText"};
};

/// What an event is about and what its three objectives win.
class ChallengeEventInfoPopup final : public BaseScreen {
public:
    struct Parameters {
        ChallengeEventConfig ChallengeEventConfig;
    };

    void OnSetup(const Param& param) override;
    void CloseButtonOnClick();

private:
    void Awake() override;

    Inject<ChallengeEventSystem> _system{this};

    Child<Button> _close{this, "close"};
    Child<Label> _eventName{this, "infoEventName"};
    ChildList<ChallengeEventInfoRewardView> _rewards{this, "infoReward"};
};

} // namespace plinkary
